#include "content/kit/Looks.h"

#include "content/kit/Theme.h"
#include "engine/device/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/paint/Shapes.h"

namespace Halvex {
namespace {

constexpr Color LipShade{0.66f, 0.68f, 0.78f};
constexpr float SinkDepth = 10;
constexpr float Squeeze = 0.07f;
constexpr float PressTime = 0.06f;

}  // namespace

void Lip::Paint(Painter& painter) {
    const Image& slab = *Object().Get<Image>();
    const float radius = slab.Style.CornerRadius;
    // Only as much as can show, since the slab covers the rest.
    Rect area = Rectangle().Area();
    area.Max.y = std::min(area.Max.y, area.Min.y + 2 * radius + Depth) - Depth;
    area.Min.y -= Depth;
    PaintRounded(painter, area, radius, 0, {.Tint = slab.Tint() * LipShade});
}

void Groove::Paint(Painter& painter) {
    PaintRounded(painter, Rectangle().Area(), Theme::Round, 0, {.Tint = Theme::Ink});
}

void ButtonLook::Affect(Cascade& cascade) const {
    cascade.Grey |= _button && _button->State() == ButtonState::Disabled;
}

void ButtonLook::OnCreate() {
    _button = Object().Get<Button>();
    _button->OnStateChanged.Subscribe(this, &ButtonLook::OnStateChanged);
}

void ButtonLook::OnStateChanged() {
    KillTweens(*this);
    const float depth = _button->State() == ButtonState::Pressed ? 1 : 0;
    TweenValue(*this, _pressDepth, depth, PressTime, [this](float value) { ShowPress(value); });
    if (_button->State() != ButtonState::Enabled) return;

    SceneObject& face = *Object().Children().front();
    KillTweens(face);
    face.SetLocalScale(1);
    WobbleScale(face, Punch{.Amount = Vec3(0.1f), .Duration = 0.5f, .Vibrato = 6, .Elasticity = 0.5f});
}

void ButtonLook::ShowPress(float depth) {
    SceneObject& face = *Object().Children().front();
    const float sinking = (depth - std::exchange(_pressDepth, depth)) * SinkDepth;
    if (Lip* lip = face.Get<Lip>()) {
        lip->Depth -= sinking;
        face.SetLocalPosition(face.LocalPosition() - Axis::Up * sinking);
    } else {
        face.SetLocalScale(1 - Squeeze * depth);
    }
}

void Spin::OnUpdate() {
    Object().SetLocalRotation(Euler(0, 0, std::fmod(Clock::Time() * _degreesPerSecond, 360.0f)));
}

void Bob::OnUpdate() {
    const Vec2 offset = _reach * std::sin(2 * Pi * (Clock::Time() / _period + _phase));
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(offset - _offset, 0));
    _offset = offset;
}

}  // namespace Halvex
