/*
 * Builds tweens from pairs of functions that read and write an object's placement. Single axes,
 * scale and wobbles work on the local pose, while TweenPosition and TweenJump work on the world
 * position.
 */
#include "engine/tween/ObjectTweens.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

Tween TweenLocalAxis(SceneObject& object, int axis, float to, float duration, bool wholeUnits) {
    const auto set = [&object, axis, wholeUnits](float value) {
        // The whole position is read afresh and one axis replaced, so tweens of other axes can run
        // at the same time. Rounding applies to the end too: a target of 2.4 stops at 2.
        Vec3 position = object.LocalPosition();
        position[axis] = wholeUnits ? std::round(value) : value;
        object.SetLocalPosition(position);
    };
    return TweenProperty(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, to, duration);
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 to, float duration) {
    // With no jumps the arc stays at 0, which leaves the straight way.
    return TweenJump(object, to, 0, 0, duration);
}

Tween TweenLocalX(SceneObject& object, float to, float duration, bool wholeUnits) {
    return TweenLocalAxis(object, 0, to, duration, wholeUnits);
}

Tween TweenLocalY(SceneObject& object, float to, float duration) {
    return TweenLocalAxis(object, 1, to, duration, false);
}

Tween TweenScale(SceneObject& object, float to, float duration) {
    return TweenProperty(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 scale) { object.SetLocalScale(scale); },
        Vec3(to), duration);
}

Tween TweenJump(SceneObject& object, Vec3 to, float height, int jumps, float duration) {
    return Tween(object, duration, [&object, to, height, jumps]() -> Tween::Apply {
        // The start is read when the tween calls the outer function, not when the tween is made.
        return [&object, from = object.Position(), to, height, jumps](float progress) {
            const float arc = glm::fract(progress * static_cast<float>(jumps));
            // The parabola is 0 at both ends of a jump and `height` in its middle. With 2 jumps,
            // progress 0.25 gives arc 0.5 and the full height; 0.5 and 1 give arc 0, on the
            // straight line.
            object.SetPosition(glm::mix(from, to, progress) + Axis::Up * (4 * height * arc * (1 - arc)));
        };
    });
}

Tween WobblePosition(SceneObject& object, const Wobble& wobble) {
    return wobble.Play(
        object, [&object] { return object.LocalPosition(); },
        [&object](Vec3 position) { object.SetLocalPosition(position); });
}

Tween WobbleRotation(SceneObject& object, const Wobble& wobble) {
    // The wobble works on three angles, so the rotation is taken apart into them and put together
    // again at each write.
    return wobble.Play(
        object, [&object] { return EulerAngles(object.LocalRotation()); },
        [&object](Vec3 angles) { object.SetLocalRotation(Euler(angles)); });
}

Tween WobbleScale(SceneObject& object, const Wobble& wobble) {
    return wobble.Play(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 scale) { object.SetLocalScale(scale); });
}

}  // namespace Halvex
