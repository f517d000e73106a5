/*
 * Translates terms through `_current`, an index into `Languages` that also picks the entry in a
 * term's `Texts`. The constructor loads the terms and picks the first language; `SetLanguageCode`
 * changes it later and raises the event. Both arrays must therefore keep the same order.
 */
#include "engine/localization/Localization.h"

#include <set>

#include "base/DataFiles.h"

namespace Halvex {
namespace {

/// The digit of each "{0}", "{1}", ... in the text.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> digits;
    // The bound leaves room for a digit and a closing brace. "{1} of {0}" and "{0} of {1}" give
    // the same set, so a translation may reorder or repeat its placeholders.
    for (size_t at = text.find('{'); at != text.npos && at + 2 < text.size(); at = text.find('{', at + 1)) {
        if (text[at + 2] == '}') digits.insert(text[at + 1]);
    }
    return digits;
}

std::string_view WithoutRegion(std::string_view code) {
    // Without a hyphen `find` gives `npos`, and the whole code comes back.
    return code.substr(0, code.find('-'));
}

}  // namespace

void Localization::Translations::Describe(JsonFields& fields) {
    for (size_t i = 0; i < Languages.size(); ++i) {
        const std::string_view code = Languages[i].Code;
        fields.Required(code, Texts[i]);
        fields.Check(code, !Texts[i].empty(), "a text that is not empty");
        // English is at index 0 and is read in the first pass, so its text is there to compare
        // with.
        fields.Check(code, Placeholders(Texts[i]) == Placeholders(Texts[0]), "the placeholders of the English text");
    }
}

Localization::Localization(const std::filesystem::path& termsFolder, std::string_view systemLanguage)
    : _terms(LoadDataFiles<Translations>(termsFolder)) {
    for (size_t i = 0; i < Languages.size(); ++i) {
        // "fr-FR" is compared as "fr". Without a match the index stays 0.
        if (WithoutRegion(Languages[i].Code) == systemLanguage) _current = i;
    }
}

void Localization::SetLanguageCode(std::string_view code) {
    const size_t index = std::ranges::find(Languages, code, &Language::Code) - Languages.begin();
    if (index == Languages.size()) {
        Log::Error("There is no language with the code \"{}\"", code);
    } else if (std::exchange(_current, index) != index) {
        // Raised after the index has changed, so listeners that call `Translate` get the new
        // language.
        OnLanguageChanged.Raise();
    }
}

std::string Localization::CodeOf(std::string_view languageName) {
    const auto language = std::ranges::find(Languages, languageName, &Language::Name);
    return std::string(language == Languages.end() ? "" : language->Code);
}

std::string Localization::Translate(std::string_view term) const {
    const auto found = _terms.find(term);
    if (found != _terms.end()) return found->second.Texts[_current];

    Log::Error("There is no term \"{}\"", term);
    return std::string(term);
}

std::string Translate(std::string_view term) {
    return Localization::Get().Translate(term);
}

}  // namespace Halvex
