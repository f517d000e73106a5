/*
 * Turns palette entries into colours, shades colours, and ties a widget to the palette's update
 * event. The palette may be missing, and looked-up colours are then magenta. A starting widget
 * first subscribes to the event and then paints itself once.
 */
#include "ui/framework/UIBase.h"

#include "base/Math.h"
#include "core/config/ConfigFinder.h"
#include "core/config/UIColorConfig.h"

namespace Halvex {
namespace {

Asset<UIColorConfig> Palette() {
    // Null both when there is no config finder and when it holds no palette.
    const Asset<ConfigFinder>& config = ConfigFinder::Instance();
    return config ? config->UIColorConfig() : nullptr;
}

}  // namespace

Color UIBase::GetColor(UIColor color) {
    const Asset<UIColorConfig> palette = Palette();
    // White is a constant, but without a palette it too comes out magenta.
    if (!palette) {
        Log::Error("Null Config.UIColorConfig!");
        return Colors::Magenta;
    }
    switch (color) {
        case UIColor::Primary: return palette->PrimaryColor;
        case UIColor::Secondary: return palette->SecondaryColor;
        case UIColor::Tertiary: return palette->TertiaryColor;
        case UIColor::ButtonPrimary: return palette->PrimaryButtonColor;
        case UIColor::ButtonSecondary: return palette->SecondaryButtonColor;
        case UIColor::ButtonTertiary: return palette->TertiaryButtonColor;
        case UIColor::Green: return palette->GreenButtonColor;
        case UIColor::Red: return palette->RedButtonColor;
        case UIColor::Blue: return palette->BlueButtonColor;
        case UIColor::Yellow: return palette->YellowButtonColor;
        case UIColor::White: return Colors::White;
    }
    return Colors::Magenta;
}

Color UIBase::LightenColor(Color color, float amount) {
    Color::Hsv hsv = color.ToHsv();
    // Only the brightness moves, and it stops at the ends: 0.9 lightened by 0.25 gives 1, and 0.2
    // darkened by 0.25 gives 0.
    hsv.Value = Clamp01(hsv.Value + amount);
    return Color::FromHsv(hsv);
}

Color UIBase::ApplyShade(Color color, float amount) {
    // The sign picks the target and the size sets the distance: -0.25 goes a quarter of the way to
    // black.
    return Lerp(color, amount >= 0 ? Colors::White : Colors::Black, std::abs(amount));
}

Routine UIBase::BindPaletteRoutine() {
    // A palette that is not there at the start gets one frame to appear. If it is still missing,
    // the widget is painted without a subscription, so later palette updates do not reach it.
    if (!Palette()) co_await NextFrame();
    if (const Asset<UIColorConfig> palette = Palette())
        palette->UpdateUIVisuals.Subscribe(this, &UIBase::UpdateVisuals);
    UpdateVisuals();
}

}  // namespace Halvex
