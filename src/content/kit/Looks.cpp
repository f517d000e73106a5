/*
 * Paints and animates the small parts of the kit's look. `Lip` takes its radius and tint from the
 * `Image` on its object, while `ButtonLook` follows the `Button` on its object and moves the first
 * child. A press runs from `OnStateChanged` through a tween into `ShowPress`, which sinks the face
 * and shortens its lip together. `Spin` and `Bob` work out their pose from the clock at each
 * update.
 */
#include "content/kit/Looks.h"

#include "content/kit/Theme.h"
#include "engine/device/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/paint/Painter.h"
#include "engine/widgets/paint/Pictures.h"
#include "engine/widgets/paint/Shapes.h"

namespace Halvex {
namespace {

constexpr Color LipShade{0.66f, 0.68f, 0.78f};
// Less than `Lip::UsualDepth`, so 4 of the 14 still show under a pressed slab.
constexpr float SinkDepth = 10;
constexpr float Squeeze = 0.07f;
constexpr float PressTime = 0.06f;

constexpr int RayCount = 12;
/// Half a ray's width is this share of the way out.
constexpr float RaySpread = 8.0f / 65.5f;
/// Of the way out to the rim, the share that is wholly bright.
constexpr float BrightShare = 0.1f;
/// In window pixels.
constexpr float SoftEdge = 1.25f;

}  // namespace

void Lip::Paint(Painter& painter) {
    const Image& slab = *Object().Get<Image>();
    const float radius = slab.Style.CornerRadius;
    // Only as much as can show, since the slab covers the rest.
    Rect area = Rectangle().Area();
    // The lip is the slab's lower end moved down by `Depth`. For a slab from 0 to 100 with radius
    // 36 and depth 14, it runs from -14 to 72: 86 high, which leaves room for the full radius at
    // both ends.
    area.Max.y = std::min(area.Max.y, area.Min.y + 2 * radius + Depth) - Depth;
    area.Min.y -= Depth;
    PaintRounded(painter, area, radius, 0, {.Tint = slab.Tint() * LipShade});
}

void RayFan::Paint(Painter& painter) {
    const Rect area = Rectangle().Area();
    const Vec2 middle = area.Center();
    const float rim = std::min(area.Size().x, area.Size().y) / 2;
    const float bright = rim * BrightShare;
    // At 2 window pixels to the unit, the edge is 0.625 units wide, so it looks equally soft at
    // any scale.
    const float edge = SoftEdge / painter.PixelsPerUnit();
    // With one texel for all corners, a quad is flat in colour and fades only by the opacity of
    // its corners.
    const Vec2 texel = painter.Stock().SharpDisc().Center;
    const Brush brush{.Tint = _color, .Solid = true};

    for (int ray = 0; ray < RayCount; ++ray) {
        // The rays stand 30 degrees apart, and the first points straight up.
        const float angle = 2 * Pi * static_cast<float>(ray) / RayCount;
        const Vec2 outwards(std::sin(angle), std::cos(angle));
        const Vec2 sideways(outwards.y, -outwards.x);
        // So far out along the ray, and to one side of its middle by its half width there and a little more.
        const auto at = [&](float distance, float side, float beyond, float opacity) {
            const Vec2 offset = outwards * distance + sideways * (side * (distance * RaySpread + beyond));
            return Painter::Corner{middle + offset, texel, opacity};
        };
        // The soft edge straddles the ray's edge, as a picture's would.
        const float in = -edge / 2;
        const float out = edge / 2;
        // The first and last corners coincide, which makes this quad a triangle from the middle
        // out to `bright`. The next one fades from there to nothing at the rim.
        painter.Quad({at(0, 0, 0, 1), at(bright, -1, in, 1), at(bright, 1, in, 1), at(0, 0, 0, 1)}, brush);
        painter.Quad({at(bright, -1, in, 1), at(rim, -1, in, 0), at(rim, 1, in, 0), at(bright, 1, in, 1)}, brush);
        // Thin strips along both sides take the opacity down to 0 across the soft edge.
        for (const float side : {-1.0f, 1.0f}) {
            painter.Quad({at(0, side, 0, 1), at(bright, side, in, 1), at(bright, side, out, 0), at(0, side, out, 0)},
                         brush);
            painter.Quad(
                {at(bright, side, in, 1), at(rim, side, in, 0), at(rim, side, out, 0), at(bright, side, out, 0)},
                brush);
        }
    }
}

void Groove::Paint(Painter& painter) {
    PaintRounded(painter, Rectangle().Area(), Theme::Round, 0, {.Tint = Theme::Ink});
}

void ButtonLook::Affect(Cascade& cascade) const {
    // Grey is only ever added here, so a cascade that is grey already stays so.
    cascade.Grey |= _button && _button->State() == ButtonState::Disabled;
}

void ButtonLook::OnCreate() {
    // The `Button` has to be on the same object by now, as the next line subscribes to it.
    _button = Object().Get<Button>();
    _button->OnStateChanged.Subscribe(this, &ButtonLook::OnStateChanged);
}

void ButtonLook::OnStateChanged() {
    // The new tween starts from the depth reached so far, so a quick release does not jump. Only a
    // change to `Enabled` goes on to the wobble.
    KillTweens(*this);
    const float depth = _button->State() == ButtonState::Pressed ? 1 : 0;
    TweenValue(*this, _pressDepth, depth, PressTime, [this](float value) { ShowPress(value); });
    if (_button->State() != ButtonState::Enabled) return;

    SceneObject& face = *Object().Children().front();
    KillTweens(face);
    // A wobble or squeeze cut short may have left another scale, from which the new wobble would
    // start.
    face.SetLocalScale(1);
    WobbleScale(face, Punch{.Amount = Vec3(0.1f), .Duration = 0.5f, .Vibrato = 6, .Elasticity = 0.5f});
}

void ButtonLook::ShowPress(float depth) {
    SceneObject& face = *Object().Children().front();
    // Only the change since the last call is applied. From 0 to 1 the face moves down by 10 while
    // the lip shrinks from 14 to 4, so the lip's lower edge stays put.
    const float sinking = (depth - std::exchange(_pressDepth, depth)) * SinkDepth;
    if (Lip* lip = face.Get<Lip>()) {
        lip->Depth -= sinking;
        face.SetLocalPosition(face.LocalPosition() - Axis::Up * sinking);
    } else {
        // Fully pressed, the face is at 0.93 of its size.
        face.SetLocalScale(1 - Squeeze * depth);
    }
}

void Spin::OnUpdate() {
    // Taken from the clock rather than added up, so objects of one speed turn in step. At -14
    // degrees a second, 30 seconds give -420, which becomes -60.
    Object().SetLocalRotation(Euler(0, 0, std::fmod(Clock::Time() * _degreesPerSecond, 360.0f)));
}

void Bob::OnUpdate() {
    // With a period of 1.6 and no phase, the full reach comes at 0.4 seconds; a phase of 0.5 would
    // give the opposite side. The period must not be 0.
    const Vec2 offset = _reach * std::sin(2 * Pi * (Clock::Time() / _period + _phase));
    // Moving by the difference from the last offset leaves room for other code to move the object
    // too.
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(offset - _offset, 0));
    _offset = offset;
}

}  // namespace Halvex
