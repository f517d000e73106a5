#pragma once

#include <string_view>

#include "base/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

// The looks of a level's pieces: meshes only. A renderer that is returned has the piece's colour as its tint.
namespace Halvex {

class MeshRenderer;
class SceneObject;

namespace PieceColors {
inline constexpr Color Crowd = Color::Hex(0x2F9BFF);
inline constexpr Color Danger = Color::Hex(0xFF4757);
inline constexpr Color Hazard = Color::Hex(0xFF8A1F);
inline constexpr Color Gold = Color::Hex(0xFFC928);
inline constexpr Color Gem = Color::Hex(0xC05CFF);
inline constexpr Color Friendly = Color::Hex(0x4CD964);
inline constexpr Color Ink = Color::Hex(0x23305A);
inline constexpr Color Steel = Color::Hex(0xC9D3E6);
}  // namespace PieceColors

// These stand on their object.

/// 3 high. The label takes digits, 'x' and '+'; a gate without one shows a drop of paint.
MeshRenderer& AddGateLook(SceneObject& object, float width, Color color, std::string_view label);
/// What a spinner's bar turns on.
void AddSpinnerBaseLook(SceneObject& object);
/// The object is the top of the cloud.
void AddRidingCloudLook(SceneObject& object);
/// 0.6 wide.
void AddCrownLook(SceneObject& object);

// These are centred on their object.

MeshRenderer& AddWallLook(SceneObject& object, Vec3 size);
MeshRenderer& AddPostLook(SceneObject& object, float radius, float height);
/// Lies along x.
MeshRenderer& AddSpinnerLook(SceneObject& object, Vec3 size);
MeshRenderer& AddCrateLook(SceneObject& object, Vec3 size);
MeshRenderer& AddBallLook(SceneObject& object, float radius);
MeshRenderer& AddBumperLook(SceneObject& object, Vec3 size);
MeshRenderer& AddPushedBlockLook(SceneObject& object, Vec3 size);
/// The object is the muzzle and fires along +z; the carriage reaches `height` down to the ground.
void AddCannonLook(SceneObject& object, float height);
/// A mallet with a head at each end of x.
MeshRenderer& AddHammerLook(SceneObject& object, Vec3 size);
MeshRenderer& AddSawLook(SceneObject& object, float radius);
MeshRenderer& AddForceFieldLook(SceneObject& object, float radius);
/// Faces +z, and fills `size` with its wheels.
MeshRenderer& AddCarLook(SceneObject& object, Vec3 size, Color color);
/// 1.3 across.
MeshRenderer& AddGemLook(SceneObject& object);
/// 0.4 across.
MeshRenderer& AddGemShardLook(SceneObject& object);
Material GemShardMaterial();

}  // namespace Halvex
