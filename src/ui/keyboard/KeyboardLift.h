#pragma once

#include "base/Math.h"

namespace Halvex {

class AnchoredRect;

/// What the panels that make way for the soft keyboard have in common. Heights are canvas units above the bottom of
/// the screen.
namespace KeyboardLift {

/// How long the keyboard takes to open, after which its height can be asked.
inline constexpr float OpeningSeconds = 0.4f;
/// Kept free above the keyboard, where there is room.
inline constexpr float Margin = 25;

float KeyboardHeight();
float HeightOf(Vec3 worldPoint);
float BottomOf(const AnchoredRect& rect);
void SlideTo(AnchoredRect& rect, Vec2 anchoredPosition);

}  // namespace KeyboardLift
}  // namespace Halvex
