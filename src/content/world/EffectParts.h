#pragma once

#include "engine/render/ParticleEffect.h"

namespace Halvex {
class SceneObject;
}

/// What the game's particle effects share.
namespace Halvex::EffectParts {

inline constexpr Color Faded = Colors::White.WithAlpha(0);
inline constexpr Spread AnyAngle{0, 360};

/// A child effect, which plays whenever the object's own does.
SceneObject& AddLayer(SceneObject& object, ParticleEffect effect);
ParticleEffect Shockwave(float size, Color color);
/// How the paper looks and falls; how it is thrown is the caller's to say.
ParticleEffect Confetti();

}  // namespace Halvex::EffectParts
