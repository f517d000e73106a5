#pragma once

#include "base/Color.h"
#include "base/Event.h"

namespace Halvex {

/// The palette of the widgets that derive from `UIBase`.
struct UIColorConfig {
    Color PrimaryColor{0.5f, 0.5f, 0.5f};
    Color SecondaryColor = Color::Hex(0x0000FF);
    Color TertiaryColor = Color::Hex(0xFFEB04);
    Color PrimaryButtonColor = Color::Hex(0x00FFFF);
    Color SecondaryButtonColor = Color::Hex(0x0000FF);
    Color TertiaryButtonColor = Color::Hex(0xFFEB04);
    Color GreenButtonColor = Color::Hex(0x00FF00);
    Color RedButtonColor = Color::Hex(0xFF0000);
    Color BlueButtonColor = Color::Hex(0x0000FF);
    Color YellowButtonColor = Color::Hex(0xFFEB04);

    mutable Event<> UpdateUIVisuals;

    /// Has every subscriber repaint itself.
    void RefreshVisuals() const { UpdateUIVisuals.Raise(); }
};

}  // namespace Halvex
