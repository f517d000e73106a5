#pragma once

#include <vector>

#include "base/Color.h"

// The particle effects of a pinata, whose colours are `paper`. Each is added to the object itself.
namespace Halvex {

class ParticleSystem;
class SceneObject;

ParticleSystem& AddPinataHit(SceneObject& object, const std::vector<Color>& paper);
ParticleSystem& AddPinataBurst(SceneObject& object, const std::vector<Color>& paper);
/// Glitters until it is stopped.
ParticleSystem& AddUpgradeGlow(SceneObject& object);
/// Emits only when told to.
ParticleSystem& AddUpgradeRays(SceneObject& object);
ParticleSystem& AddUpgradeBurst(SceneObject& object, const std::vector<Color>& paper);

}  // namespace Halvex
