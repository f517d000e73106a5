#pragma once

#include <string>
#include <string_view>

#include "base/JsonRecord.h"

namespace Halvex::inline ClientServerShared {

/// A text of the title data in the game's twelve languages.
struct HTDTranslatedText {
    /// By the language's English name. "Chinese", like any name that it does not know, gives the English text.
    const std::string& GetTranslation(std::string_view languageName) const;

    std::string English;
    std::string French;
    std::string Japanese;
    std::string Chinese;
    std::string German;
    std::string Spanish;
    std::string Portuguese;
    std::string Russian;
    std::string Korean;
    std::string Indonesian;
    std::string Italian;
    std::string Polish;
    HALVEX_JSON_FIELDS(English, French, Japanese, Chinese, German, Spanish, Portuguese, Russian, Korean, Indonesian,
                       Italian, Polish)
};

}  // namespace Halvex::inline ClientServerShared
