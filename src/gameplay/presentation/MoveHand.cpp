#include "gameplay/presentation/MoveHand.h"

#include <numbers>

#include "engine/device/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"

namespace Halvex {
namespace {

constexpr float Swing = 2 * std::numbers::pi_v<float>;
/// Half a sine: up and back down, in half the time of a swing.
constexpr float Push = std::numbers::pi_v<float>;

}  // namespace

void MoveHand::OnUpdate() {
    const Ref<AnchoredRect> rect = Object().Get<AnchoredRect>();
    const float width = Ref(rect->Parent())->Size().x;
    const float phase = Clock::Time() * _speed;
    if (!_pushesUp) {
        rect->SetAnchoredPosition({width * std::sin(phase) / 2, 0});
        return;
    }
    // The swing ends in the middle, where the push begins.
    const float inCycle = std::fmod(phase, Swing + Push);
    if (inCycle < Swing) {
        rect->SetAnchoredPosition({width * std::sin(inCycle) / 2, 0});
    } else {
        rect->SetAnchoredPosition({0, _pushHeight * std::sin(inCycle - Swing)});
    }
}

}  // namespace Halvex
