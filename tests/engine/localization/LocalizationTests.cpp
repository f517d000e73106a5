/*
 * Writes small term files into a temporary folder, loads them with `Localization` and checks
 * translations, language changes and the errors logged. `SoundTerm` gives a term that is valid in
 * every language, and the cases spoil one thing in it at a time. The free function `Translate`
 * takes no localization, so the tests keep the one they mean alive while calling it.
 */
#include "engine/localization/Localization.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Reads "de {0}" in German, and so on.
Json SoundTerm() {
    Json term = Json::Object();
    for (const Language& language : Languages) term.Set(language.Code, std::string(language.Code) + " {0}");
    return term;
}

class LocalizationTest : public testing::Test, public Owner {
protected:
    void Write(const std::string& file, const std::string& term, const Json& texts) const {
        ASSERT_TRUE(ReplaceFile(Terms.Path() / file, Json::Object({{term, texts}}).Compact()));
    }

    LogCapture Logged;
    TemporaryFolder Terms;
};

TEST_F(LocalizationTest, TheGamesOwnTermsAreSound) {
    const Localization localization(AssetPath("terms"), "en");
    // An unknown term logs an error, so each language's name must be among the game's own terms.
    for (const Language& language : Languages) localization.Translate(language.Name);
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

TEST_F(LocalizationTest, StartsInTheSystemsLanguageAndFollowsChanges) {
    Write("a.json", "hello", SoundTerm());
    // Swedish is not offered, so English takes its place. Below, the bare "fr" finds "fr-FR".
    EXPECT_EQ(Localization(Terms.Path(), "sv").CurrentLanguage().Name, "English");

    Localization localization(Terms.Path(), "fr");
    EXPECT_EQ(Translate("hello"), "fr-FR {0}");

    std::vector<std::string> seen;
    localization.OnLanguageChanged.Subscribe(this, [&] { seen.push_back(Translate("hello")); });
    // Four requests make two notices: the second "ja" changes nothing, and "klingon" is refused
    // with an error.
    for (const char* code : {"ja", "ja", "klingon", "id"}) localization.SetLanguageCode(code);
    EXPECT_THAT(seen, ElementsAre("ja {0}", "id {0}"));

    EXPECT_EQ(Translate("goodbye"), "goodbye");
    EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr("klingon"), HasSubstr("goodbye")));
}

TEST_F(LocalizationTest, AMistakeNamesItsFileAndPlaceAndSparesTheOtherFiles) {
    struct Case {
        std::string Term;
        Json Texts;
        std::string Place;
    };
    // Each case breaks one rule: a language is missing, a placeholder differs from the other
    // languages, a text is empty, a language is unknown, or the term already stands in a.json.
    // `Place` is what the error must mention besides the file.
    const Case cases[] = {
        {"bye", Json::Object({{"en", "Bye"}}), "fr-FR"},
        {"bye", SoundTerm().Set("ko", "{1}"), "bye.ko"},
        {"bye", SoundTerm().Set("pl", ""), "bye.pl"},
        {"bye", SoundTerm().Set("sv", "{0}"), "sv"},
        {"hello", SoundTerm(), "hello"},
    };
    Write("a.json", "hello", SoundTerm());
    for (const Case& mistake : cases) {
        Write("b.json", mistake.Term, mistake.Texts);
        Logged.Clear();
        // The term from a.json must survive whatever is wrong with b.json.
        EXPECT_TRUE(Localization(Terms.Path(), "en").HasTerm("hello"));
        EXPECT_THAT(Logged.Errors(), ElementsAre(AllOf(HasSubstr("b.json"), HasSubstr(mistake.Place))));
    }
}

}  // namespace
}  // namespace Halvex
