/*
 * Each frame without a drag moves the content by its velocity, slows that down, and brings an
 * offset past either end back. The wheel and a set position stop the glide and move at once.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/device/Clock.h"

namespace Halvex {
namespace {

constexpr float GlideFriction = 2.2f;
constexpr float FrictionPastTheEnd = 30;
constexpr float SlowestGlide = 10;
constexpr float UnitsPerNotch = 160;

}  // namespace

float ScrollView::NormalizedPosition() const {
    // Content that fits counts as being at its start, which is 1 when scrolling up and down.
    const float fromStart = Range() > 0 ? Offset() / Range() : 0;
    return _sideways ? fromStart : 1 - fromStart;
}

void ScrollView::SetNormalizedPosition(float position) {
    Rectangle().LayOutNow();
    _velocity = 0;
    SetOffset(Range() * Clamp01(_sideways ? position : 1 - position));
}

bool ScrollView::OnWheel(float notches) {
    if (!CanScroll || Range() == 0) return false;
    _velocity = 0;
    SetOffset(std::clamp(Offset() - notches * UnitsPerNotch, 0.0f, Range()));
    return true;
}

void ScrollView::OnLateUpdate() {
    if (IsDragging()) return;
    const float seconds = Clock::DeltaTime();
    if (_velocity != 0) SetOffset(Offset() + _velocity * seconds);

    // What was just added to the content must count before it is judged to be past its end.
    if (Offset() > Range()) Rectangle().LayOutNow();
    const float rest = std::clamp(Offset(), 0.0f, Range());
    // The exponential keeps the slowdown independent of the frame rate: within the ends, about 11%
    // of the speed is left after a second.
    _velocity *= std::exp(-(rest == Offset() ? GlideFriction : FrictionPastTheEnd) * seconds);
    if (std::abs(_velocity) < SlowestGlide) _velocity = 0;

    if (Movement == ScrollMovement::Elastic) {
        Approach(rest);
    } else if (rest != Offset()) {
        _velocity = 0;
        SetOffset(rest);
    }
}

}  // namespace Halvex
