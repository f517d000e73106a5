#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"

namespace Halvex::DateTimeUtils {

/// How long ago it was by the game's clock, in the current language; nothing for a date a day or more ahead. One that
/// is less far ahead, as a server's may be, reads as just now.
std::optional<std::string> GetPrettyDateLocalized(DateTime date);

/// In English, in its one or two largest units.
std::string GetPrettyTimeSpan(TimeSpan span);

}  // namespace Halvex::DateTimeUtils
