#pragma once

#include <string>
#include <string_view>

#include "base/JsonRecord.h"
#include "shared/SharedGameConsts.h"

namespace Halvex::inline ClientServerShared {

namespace SharedUtils {

inline std::string GenerateDefaultDisplayName(std::string_view /*masterID*/) {
    return SharedGameConsts::DEFAULT_DISPLAY_NAME;
}

/// The form in which records are stored: indented, with enumerations as names.
template <class Record>
std::string ConvertToJson(const Record& record) {
    return ToJson(record).Indented();
}

// The shared rules stay silent, whichever side runs them.
inline void LogInfo(std::string_view /*log*/) {}
inline void LogError(std::string_view /*log*/) {}

}  // namespace SharedUtils

}  // namespace Halvex::inline ClientServerShared
