#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/System.h"
#include "engine/localization/Language.h"

namespace Halvex {

class JsonFields;

/// The current language, and the text of every term in each of the `Languages`.
class Localization : public System<Localization> {
public:
    /// Reads every file of the folder; a faulty one is logged and left out. Starts in the system's language when that
    /// is one of ours, and otherwise in English.
    Localization(const std::filesystem::path& termsFolder, std::string_view systemLanguage);

    Event<> OnLanguageChanged;

    const Language& CurrentLanguage() const { return Languages[_current]; }
    /// An unknown code is logged and changes nothing.
    void SetLanguageCode(std::string_view code);
    /// Empty for an unknown name.
    static std::string CodeOf(std::string_view languageName);

    bool HasTerm(std::string_view term) const { return _terms.contains(term); }
    /// A missing term is logged, and stands for itself.
    std::string Translate(std::string_view term) const;

private:
    struct Translations {
        std::array<std::string, Languages.size()> Texts;

        void Describe(JsonFields& fields);
    };
    using Terms = std::map<std::string, Translations, std::less<>>;

    Terms _terms;
    size_t _current = 0;
};

/// The term's text in the current language.
std::string Translate(std::string_view term);

}  // namespace Halvex
