/*
 * Turns pointer movement into an offset of the content along one axis. The offset grows towards
 * the content's end, and the content's position and the pointer's are both converted to that
 * direction, so that they can be added. SetOffset does not clamp, which is left to its callers,
 * and it ends in OnMoved.
 */
#include "engine/widgets/Scroller.h"

#include "engine/device/Clock.h"

namespace Halvex {
namespace {

constexpr float SpringRate = 14;
constexpr float SettleDistance = 0.5f;
/// The share of the window that a pull past the end can uncover.
constexpr float GreatestStretch = 0.4f;
/// How quickly the measured speed of a drag follows the pointer, per second.
constexpr float VelocityRate = 25;

}  // namespace

float Scroller::Offset() const {
    const Vec2 position = _content->AnchoredPosition();
    return _sideways ? -position.x : position.y;
}

void Scroller::SetOffset(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[Along()] = _sideways ? -offset : offset;
    _content->SetAnchoredPosition(position);
    OnMoved();
}

float Scroller::Range() const {
    return std::max(0.0f, _content->Size()[Along()] - WindowLength());
}

void Scroller::Affect(Cascade& cascade) const {
    cascade.Clip = cascade.Clip.Overlap(Rectangle().WorldBounds());
}

bool Scroller::TakesDrag(Vec2 direction) const {
    return CanScroll && std::abs(direction[Along()]) >= std::abs(direction[1 - Along()]);
}

void Scroller::OnDragBegin(Vec2 point) {
    _dragging = true;
    _velocity = 0;
    // Keeps the grabbed point under the pointer: an offset of 120 with the pointer at 50 gives 70,
    // so a pointer at 80 wants 150.
    _grip = Offset() - PointerOffset(point);
}

void Scroller::OnDrag(Vec2 point) {
    const float wanted = _grip + PointerOffset(point);
    float offset = std::clamp(wanted, Limits().x, Limits().y);
    if (Movement == ScrollMovement::Elastic && offset != wanted) {
        const float reach = WindowLength() * GreatestStretch;
        // Resistance grows with the pull, which stays short of the full reach: with a reach of
        // 200, pulling 100 too far moves 40.
        offset += reach * (wanted - offset) / (2 * reach + std::abs(wanted - offset));
    }
    if (const float seconds = Clock::DeltaTime(); seconds > 0) {
        // This must come before SetOffset, while Offset() still gives the place before this move.
        _velocity = Lerp(_velocity, (offset - Offset()) / seconds, VelocityRate * seconds);
    }
    SetOffset(offset);
}

void Scroller::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

void Scroller::Approach(float offset) {
    const float distance = Offset() - offset;
    if (distance == 0) return;
    const float remaining = distance * std::exp(-SpringRate * Clock::DeltaTime());
    // The exponential alone would only creep closer, so the last half unit is skipped.
    SetOffset(std::abs(remaining) < SettleDistance ? offset : offset + remaining);
}

float Scroller::PointerOffset(Vec2 point) const {
    const Vec2 local = Rectangle().ScreenToLocal(point);
    return _sideways ? -local.x : local.y;
}

}  // namespace Halvex
