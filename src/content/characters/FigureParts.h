#pragma once

#include "content/characters/FigureSkeleton.h"
#include "engine/render/MeshBuilder.h"

// The pieces that figures are modelled from. Each sets its own bones, colours and number of sides.
namespace Halvex::Figure {

inline constexpr Color Ink = Color::Hex(0x1B2347);
inline constexpr Color Skin = Color::Hex(0xFFD2A8);
inline constexpr Color Gold = Color::Hex(0xFFC928);

// How many sides a round shape needs to look smooth on the equipment stage.
inline constexpr int LargeSides = 24;
inline constexpr int MediumSides = 12;
inline constexpr int SmallSides = 8;

/// The colours of a body, which the outfit's tint multiplies.
struct Clothes {
    Color Torso;
    Color Sleeves;
    Color Hands;
    Color Legs;
    Color Feet;
    /// Multiplies the thickness of the limbs.
    float Bulk = 1;
};

/// A smooth form for close-ups, and one with half the sides for the run.
SharedMesh BuildInTwoForms(void (*addFigure)(MeshBuilder&));

void AddBody(MeshBuilder& mesh, const Clothes& clothes);
void AddLimbs(MeshBuilder& mesh, const Clothes& clothes);
void AddHead(MeshBuilder& mesh, Color color);

/// An ellipsoid, with the brush as it is.
void AddBlob(MeshBuilder& mesh, Vec3 radii, const Pose& at);
/// A chain of capsules through points whose w is the radius there, with the brush as it is.
void AddStrand(MeshBuilder& mesh, const std::vector<Vec4>& points);

/// A place on the head, facing out of it: `turn` degrees from the nose towards +x, and `rise` degrees up.
Pose OnHead(float turn, float rise, float radius = HeadRadius);
/// Stands a round shape, whose axis is y, on a place that faces along z.
Pose Standing(const Pose& place, float lift = 0);

/// A dark oval with a glint.
void AddEye(MeshBuilder& mesh, const Pose& at, float size = 1);
void AddEyes(MeshBuilder& mesh, float rise = 2);
/// A line whose ends lie `curve` degrees higher than its middle.
void AddMouth(MeshBuilder& mesh, float rise, float curve, float turn = 0, float halfWidth = 12);
void AddCheeks(MeshBuilder& mesh);

}  // namespace Halvex::Figure
