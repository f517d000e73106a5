/*
 * Builds the pieces that show rewards and currency: star bursts, reward slots and the bar of
 * currency counters. A counter carries its own burst and a template for flying coins, and
 * `CurrencyBar` places two counters and shares them between the `CurrencyDisplay` and the UI
 * service. The layouts run with the component they serve, so values they need from outside are
 * captured, by copy for plain data and by reference for the UI service.
 */
#include "content/screens/RewardPieces.h"

#include "content/world/EffectParts.h"
#include "economy/currency/CurrencyDisplay.h"
#include "economy/currency/CurrencyUI.h"
#include "economy/currency/CurrencyVFX.h"
#include "economy/rewards/RewardBox.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/CanvasParticles.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

using namespace Kit;

// The effect is moved into the lambda, which then owns it and does not depend on the caller's
// variable. The lambda is not mutable, so building from it leaves the effect intact for the next
// copy of the piece. The piece floats with a size of 1 and so does not push its neighbours aside.
Piece Particles(ParticleEffect effect) {
    const auto build = [effect = std::move(effect)](SceneObject& object) {
        object.Add<ParticleSystem>(effect);
        object.Add<CanvasParticles>();
    };
    return Piece("Particles", build).Size(1).Floating();
}

// The icon's name picks the sprite, so "coin" gives "icons/coin". The result is a template that
// `Counter` stores as the prefab for the flight; the effect is captured by copy because this
// function has returned by the time the template is used.
ObjectTemplate CoinFlight(const std::string& icon) {
    const ParticleEffect coins{.Sprite = "icons/" + icon,
                               .Shape = EmitterShape::Circle,
                               .Radius = 0.1f,
                               .Lifetime = 3,
                               .Speed = {1.5f, 5.5f},
                               .Size = {0.42f, 0.54f},
                               .Angle = {-20, 20},
                               .Drag = 5};
    return Compose<CurrencyVFX>(
               [coins](CurrencyVFX& flight) { return Particles(coins).Bind(flight.Wiring()._dooberVFX); })
        .AsTemplate();
}

Piece Counter(CurrencyType type, const std::string& icon) {
    // Captures by copy, since `type` and `icon` may be gone when the layout runs. The balance text
    // starts 100 from the left, clear of the icon, which is 96 wide.
    const auto layout = [=](CurrencyUI& counter) {
        auto& fields = counter.Wiring();
        fields._currencyType = type;
        fields._vfxPrefab = CoinFlight(icon);
        return Stack({
            Shape(Theme::Glass, Theme::Round).Fill({30, 10, 0, 10}),
            Heading("0", 46).Named(EnumName(type) + "Balance").Fill({100, 10, 22, 10}).Bind(fields._currencyText),
            Stack({StarBurst(3, 0.45f).Bind(fields._iconVFX), Icon(icon, 96).Bind(fields._icon)})
                .Size(96)
                .At(Align::Left),
        });
    };
    return Compose<CurrencyUI>(layout).Size(260, 96);
}

}  // namespace

// Speed is tied to the drag so that `reach` sets the distance: when drag slows a star in
// proportion to its speed, it travels at most its speed divided by `Drag`. For a reach of 0.9 the
// speeds run from 2.7 to 5.4, which gives up to 0.45 to 0.9 units, starting within a radius of
// 0.18.
Piece StarBurst(int count, float reach) {
    constexpr float Drag = 6;
    return Particles({.Sprite = "particles/star",
                      .Burst = count,
                      .Shape = EmitterShape::Circle,
                      .Radius = reach * 0.2f,
                      .Lifetime = {0.35f, 0.6f},
                      .Speed = {reach * Drag * 0.5f, reach * Drag},
                      .Size = {0.16f, 0.3f},
                      .Angle = EffectParts::AnyAngle,
                      .Spin = {-250, 250},
                      .Palette = {Theme::Yellow, Theme::Paper},
                      .Drag = Drag,
                      .SizeOverLife = {0.6f, 1, 0.8f, 0}});
}

// The quantity and the title take the same strip along the bottom and both start empty, so filling
// both at once would print one over the other. The mystery mark starts hidden.
Piece RewardSlot() {
    const auto layout = [](RewardBox& box) {
        auto& fields = box.Wiring();
        const Piece face = Stack({
            Heading("?", 120).Named("Mystery").Tint(Theme::Yellow).Hidden().Bind(fields._hiddenMark),
            Picture().Size(138).At(Align::Top, {0, -14}).Bind(fields._icon),
            Heading("", 52).Named("Quantity").Height(64).AlongBottom(10).Bind(fields._quantityText),
            Label().FontSize(36).Named("Title").Height(64).AlongBottom(10).Bind(fields._titleText),
            StarBurst(12, 1.2f).Bind(fields._claimVFX),
            StarBurst(7, 0.9f).Bind(fields._appearVFX),
        });
        return face.Raised(Theme::Mist, Theme::CardRadius);
    };
    return Compose<RewardBox>(layout).Size(220, 224);
}

// Each counter is bound twice, once for the display and once for the UI service, so both refer to
// the same object. The layout holds `ui` by reference, so the service must still exist when it
// runs. `_container` is the inner row and not the bar itself, so the counters can be hidden while
// the display stays active.
Piece CurrencyBar(UIService& ui) {
    const auto layout = [&ui](CurrencyDisplay& display) {
        auto& fields = display.Wiring();
        const Piece soft =
            Counter(CurrencyType::SC, "coin").Bind(fields._currencyUISoft).Bind(ui.Wiring()._softCurrencyUI);
        const Piece hard =
            Counter(CurrencyType::HC, "gem").Bind(fields._currencyUIHard).Bind(ui.Wiring()._hardCurrencyUI);
        return Stack({Row({soft, hard}).At(Align::Right, {-Theme::Margin, 0}).Bind(fields._container)});
    };
    return Compose<CurrencyDisplay>(layout).Height(Theme::TopBarHeight).AlongTop().Bind(ui.Wiring()._currencyDisplay);
}

}  // namespace Halvex
