#pragma once

#include "base/Color.h"

namespace Halvex::Theme {

inline constexpr Color Blue = Color::Hex(0x2F9BFF);
inline constexpr Color Green = Color::Hex(0x4CD964);
inline constexpr Color Red = Color::Hex(0xFF4757);
inline constexpr Color Orange = Color::Hex(0xFF8A1F);
inline constexpr Color Yellow = Color::Hex(0xFFC928);
inline constexpr Color Purple = Color::Hex(0xC05CFF);
inline constexpr Color Grey = Color::Hex(0xA3B1D1);

inline constexpr Color Paper = Colors::White;
/// Cards and fields on paper.
inline constexpr Color Mist = Color::Hex(0xE8F0FE);
/// Text on paper, and outlines.
inline constexpr Color Ink = Color::Hex(0x23305A);
inline constexpr Color FaintInk = Color::Hex(0x6F7FA8);
/// Bars and chips that lie over the world or a page.
inline constexpr Color Glass = Color::Hex(0x16204A, 0.55f);
inline constexpr Color Scrim = Color::Hex(0x101838, 0.72f);

/// The least width and height of anything that can be pressed.
inline constexpr float TouchSize = 120;
inline constexpr float Gap = 24;
/// Between a page's edge and its content.
inline constexpr float Margin = 40;
inline constexpr float CardRadius = 32;
inline constexpr float PanelRadius = 52;
/// A radius that makes a pill or a disc of any shape.
inline constexpr float Round = 10000;

/// What a tab page leaves free for the currencies above it and the tabs below.
inline constexpr float TopBarHeight = 150;
inline constexpr float TabBarHeight = 200;

}  // namespace Halvex::Theme
