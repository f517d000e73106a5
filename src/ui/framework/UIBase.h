#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// Base of a widget that paints itself from the palette, and again whenever that asks for it.
class UIBase : public Component {
public:
    enum class UIColor {
        Primary,
        Secondary,
        Tertiary,
        ButtonPrimary,
        ButtonSecondary,
        ButtonTertiary,
        Green,
        Red,
        Blue,
        Yellow,
        White
    };

    /// Magenta without a palette.
    static Color GetColor(UIColor color);

    // These three give an opaque colour.
    static Color DarkenColor(Color color, float amount) { return LightenColor(color, -amount); }
    static Color LightenColor(Color color, float amount);
    static Color GetShadowColor(Color color) { return DarkenColor(color, 0.25f); }

    /// From black at -1 to white at 1.
    static Color ApplyShade(Color color, float amount);

protected:
    void OnStart() override { StartRoutine(BindPaletteRoutine()); }
    virtual void UpdateVisuals() = 0;

private:
    Routine BindPaletteRoutine();
};

}  // namespace Halvex
