#pragma once

#include "engine/render/Mesh.h"

namespace Halvex::Figure {

// These two come in hundreds, and take their colour from the outfit's tint.
SharedMesh RunnerMesh();
SharedMesh EnemyMesh();

// Only the player wears these, and they bring their own colours.
SharedMesh KnightMesh();
SharedMesh RobotMesh();
SharedMesh CatMesh();
SharedMesh WizardMesh();
SharedMesh AstronautMesh();
SharedMesh DinoMesh();

}  // namespace Halvex::Figure
