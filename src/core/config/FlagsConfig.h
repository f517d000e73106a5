#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/widgets/Sprite.h"
#include "shared/api/LocationCodes.h"

namespace Halvex {

struct FlagsConfig {
    std::map<CountryCode, Sprite> Flags;
    Sprite UnknownFlag;

    Sprite GetFlag(std::optional<CountryCode> country) const;
    /// The flag that stands for one of the game's languages. Any other code is logged.
    Sprite GetFlagFromLanguageCode(std::string_view languageCode) const;
};

}  // namespace Halvex
