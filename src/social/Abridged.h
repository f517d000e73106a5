#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"

namespace Halvex {

/// A text of more than that many UTF-16 units is cut to them, and ends in "...".
inline std::string Abridged(std::string_view text, int units) {
    return Utf16Length(text) > units ? Utf16Prefix(text, units) + "..." : std::string(text);
}

/// A display name as toasts and chat lines show it.
inline std::string AbridgedName(std::string_view name) {
    return Abridged(name, 12);
}

}  // namespace Halvex
