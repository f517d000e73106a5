#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "fuzz/damage/Dice.h"

namespace Halvex {

/// A text that is awkward to store, lay out or draw.
std::string AwkwardText(Dice& dice);

/// A copy with one value replaced, dropped or repeated, also inside a text that is itself JSON. Most replacements keep
/// the value's kind, so that the damage gets past the reader and reaches what uses the value.
Json Damaged(const Json& json, Dice& dice);

/// Mostly the same for a JSON text, but now and then it is cut short or has a byte changed.
std::string DamagedText(std::string_view text, Dice& dice);

}  // namespace Halvex
