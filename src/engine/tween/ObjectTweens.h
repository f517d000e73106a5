#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/Wobble.h"

// Tweens of a scene object's placement. The object is their target.
namespace Halvex {

class SceneObject;

Tween TweenPosition(SceneObject& object, Vec3 to, float duration);
/// With `wholeUnits` the position is rounded on the way.
Tween TweenLocalX(SceneObject& object, float to, float duration, bool wholeUnits = false);
Tween TweenLocalY(SceneObject& object, float to, float duration);
Tween TweenScale(SceneObject& object, float to, float duration);
/// To a world position, in `jumps` arcs that rise `height` above the straight way.
Tween TweenJump(SceneObject& object, Vec3 to, float height, int jumps, float duration);

// Each takes a `Punch` or a `Shake`: `WobbleScale(button, Punch{.Amount = Vec3(-0.05f), .Duration = 0.5f})`.
Tween WobblePosition(SceneObject& object, const Wobble& wobble);
/// Offsets are in degrees.
Tween WobbleRotation(SceneObject& object, const Wobble& wobble);
Tween WobbleScale(SceneObject& object, const Wobble& wobble);

}  // namespace Halvex
