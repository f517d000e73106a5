#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"

// Shapes covered in rows of cut crepe paper, which hang down their y axis. They need a double-sided material.
namespace Halvex {

/// The colours of the rows from the top down, repeated as often as it takes.
struct Stripes {
    std::vector<Color> Palette;
    int RowsEach = 2;
};

/// `height` includes the round ends; twice the radius makes a ball.
void AddFrilledCapsule(MeshBuilder& mesh, float radius, float height, const Stripes& stripes, const Pose& at);
/// Stands on `at`.
void AddFrilledCone(MeshBuilder& mesh, float radius, float height, const Stripes& stripes, const Pose& at);
/// A bunch of paper ribbons that hangs from a point.
void AddStreamers(MeshBuilder& mesh, Vec3 from, float length, const std::vector<Color>& palette);

}  // namespace Halvex
