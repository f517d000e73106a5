#pragma once

#include "base/Math.h"

namespace Halvex {

class Painter;
struct SetType;
struct TextStyle;

/// Paints set type `size` units to the em: its shadow, its outline, then the letters.
void PaintLettering(Painter& painter, const SetType& type, Vec2 topLeft, float size, const TextStyle& style);

}  // namespace Halvex
