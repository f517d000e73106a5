/*
 * Picks one language's text out of a translated record by exact, case-sensitive name. The result
 * refers to a member, so it is valid only as long as the record, and an empty translation comes
 * back empty, without falling back to English.
 */
#include "shared/titledata/HTDTranslatedText.h"

namespace Halvex::inline ClientServerShared {

const std::string& HTDTranslatedText::GetTranslation(std::string_view languageName) const {
    if (languageName == "French") return French;
    if (languageName == "Japanese") return Japanese;
    if (languageName == "German") return German;
    if (languageName == "Spanish") return Spanish;
    if (languageName == "Portuguese") return Portuguese;
    if (languageName == "Russian") return Russian;
    if (languageName == "Korean") return Korean;
    if (languageName == "Indonesian") return Indonesian;
    if (languageName == "Italian") return Italian;
    if (languageName == "Polish") return Polish;
    return English;
}

}  // namespace Halvex::inline ClientServerShared
