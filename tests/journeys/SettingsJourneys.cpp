/*
 * Taps and types its way through the settings as a player would, then compares what is shown with
 * what the preferences, the device, the sound controller and the log hold. OpenSettings()
 * relaunches the game, so calling it a second time proves that a choice was stored and not just
 * kept in memory. The debug code's test goes through refusal, entry and relaunch in one game, then
 * quits it and passes the data folder to a second process.
 */
#include "base/Files.h"
#include "core/Service.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/presentation/SoundController.h"
#include "support/GameTest.h"
#include "support/PlaytestProcess.h"
#include "ui/debug/DebugPanelAccess.h"
#include "ui/framework/UIService.h"
#include "ui/settings/LanguageButton.h"
#include "ui/settings/LanguagePopupViewModel.h"

namespace Halvex {
namespace {

class SettingsJourney : public GameTest {
protected:
    void OpenSettings() {
        Relaunch();
        Tap("SettingsTab");
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return CanTap("Sound"); }));
    }

    // Takes any Tester, so the same steps serve the fixture's own game and the one in a separate
    // process.
    static void TapTheVersionThrice(Tester& player) {
        player.Tap("SettingsTab");
        for (int tap = 0; tap < 3; ++tap) player.Tap("Version");
        player.RunFrames(30);
    }

    void EnterCode(const std::string& code, bool byReturn) {
        Tap("Code");
        Type(code);
        byReturn ? PressKey("Return") : Tap("Confirm", "DebugCodePopup");
    }

    /// How far the code's field strays from its place within the second that follows, and how far from it it ends up,
    /// in window pixels.
    std::pair<float, float> FieldStraysFrom(float place) {
        float farthest = 0;
        // Measures before it runs a frame, so the first of the 60 samples shows the field right
        // after the code was entered. The value returned second is read after the last frame.
        for (int frame = 0; frame < 60; ++frame, RunFrames()) {
            farthest = std::max(farthest, std::abs(Find("Code")->Rect.x - place));
        }
        return {farthest, std::abs(Find("Code")->Rect.x - place)};
    }

    /// Those of a tester's slips that could come closest.
    static std::vector<std::string> NearMisses(const std::string& code) {
        // For a code "abcd" the results are "Abcd", "bcd", "abc" and "abcd ". The code must not be
        // empty and must start with a small letter, or the first result would be the code itself.
        std::string capitalised = code;
        capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
        return {capitalised, code.substr(1), code.substr(0, code.size() - 1), code + " "};
    }
};

TEST_F(SettingsJourney, SoundVibrationAndLanguageSurviveARelaunch) {
    OpenSettings();
    EXPECT_EQ(Find("Vibration")->Text, "On");
    Tap("Sound");
    Tap("Vibration");
    Tap("Language");
    Tap("German");
    EXPECT_TRUE(Shows("Sprache"));
    EXPECT_EQ(Preferences::Get().GetString("Language"), "de");

    OpenSettings();
    // The German "Aus" proves two things at once: that the switch stayed off and that the language
    // was kept.
    EXPECT_EQ(Find("Sound")->Text, "Aus");
    EXPECT_EQ(Find("Vibration")->Text, "Aus");
    EXPECT_TRUE(Service<SoundController>::Get()->Muted());
    Tap("Sound");
    EXPECT_FALSE(Service<SoundController>::Get()->Muted());
}

TEST_F(SettingsJourney, OfflineTheOnlineEntriesAnswerWithAToastAndTheOthersWork) {
    OpenSettings();
    const std::string toast = Translate("offline");
    for (const char* entry : {"ChangeName", "Facebook", "Google", "DeleteAccount"}) {
        Tap(entry);
        EXPECT_TRUE(RunUntil([&] { return Shows(toast); }, 2)) << entry;
        // Waits for the toast to go, or the next entry could pass on the toast of the one before.
        ASSERT_TRUE(RunUntil([&] { return !Shows(toast); }));
        RunSeconds(1);
    }
    Tap("CopyID");
    EXPECT_EQ(Device::Get().Clipboard(), "offlinePlayerMasterID");
    Tap("About");
    EXPECT_THAT(Device::Get().LastOpenedUrl(), testing::StartsWith("https://"));
}

TEST_F(SettingsJourney, TheDebugPanelOpensOnlyForItsEntryCode) {
    Launch();
    TapTheVersionThrice(*this);
    EXPECT_TRUE(ShowsScreen("DebugCodePopup"));
    std::vector<std::string> wrongCodes = NearMisses(DebugCode());
    wrongCodes.insert(wrongCodes.end(), {"", "1234"});
    const float place = Find("Code")->Rect.x;
    for (size_t attempt = 0; attempt < wrongCodes.size(); ++attempt) {
        const std::string& wrong = wrongCodes[attempt];
        // Alternates between the two ways to confirm: the first attempt taps the button, the
        // second presses Return, and so on.
        EnterCode(wrong, attempt % 2 == 1);
        EXPECT_FALSE(ShowsScreen("DebugPanel")) << wrong;
        // The field is emptied by a refusal, so the next code isn't appended to the wrong one.
        EXPECT_EQ(Find("Code")->Text, "");
        // Without a sound device, the field's shake is all that tells the code was refused.
        const auto [farthest, last] = FieldStraysFrom(place);
        EXPECT_GT(farthest, 5) << wrong;
        // Exactly zero, since a shake that ended slightly off would add up over the attempts:
        // `place` was measured once, before the first.
        EXPECT_EQ(last, 0) << wrong;
    }
    // Four near misses, the empty code and "1234" make six refusals, so six error sounds.
    EXPECT_THAT(TakeSounds(), testing::Contains("GenericError").Times(wrongCodes.size()));

    Tap("Code");
    Type(DebugCode());
    std::string dots;
    // One dot for each byte of the code, which equals one for each character as long as the code
    // is plain ASCII.
    for (size_t character = 0; character < DebugCode().size(); ++character) dots += "•";
    EXPECT_EQ(Find("Code")->Text, dots);
    EXPECT_FALSE(Shows(DebugCode()));
    PressKey("Return");
    EXPECT_TRUE(RunUntil([&] { return CanTap("ResetProgress") && !ShowsScreen("DebugCodePopup"); }));
    Tap("Close", "DebugPanel");
    TapTheVersionThrice(*this);
    // Within the same launch, the code isn't asked for twice. The relaunch below forgets that it
    // was entered.
    EXPECT_TRUE(CanTap("ResetProgress"));
    Relaunch();
    TapTheVersionThrice(*this);
    EXPECT_TRUE(ShowsScreen("DebugCodePopup") && !ShowsScreen("DebugPanel"));
    EXPECT_FALSE(Logged.Has(DebugCode()));
    // The hash must stay out of the log just like the code itself.
    EXPECT_FALSE(Logged.Has(LoadDataFile<DebugPanelSettings>(AssetPath("debug-panel.json")).Hash));

    // Ends this game first, so that two processes don't work in the same data folder.
    Quit();
    PlaytestProcess tester(DataFolder.Path(), {"--debug-code", DebugCode()});
    tester.Launch();
    TapTheVersionThrice(tester);
    EXPECT_TRUE(tester.CanTap("ResetProgress"));
}

TEST_F(SettingsJourney, ThePickerMakesTheButtonsThatItLacks) {
    OpenSettings();
    // A reference to the popup's own list, so shortening it leaves the popup with ten buttons.
    auto& buttons = FindScreen<LanguagePopupViewModel>()->Wiring()._languageButtons;
    // Destroys the last button's object first and then drops its entry, since the entry is what
    // leads to the object.
    for (; buttons.size() > 10; buttons.pop_back()) buttons.back()->Object().Destroy();

    Tap("Language");
    Tap("Indonesian");

    EXPECT_EQ(Logged.Count("Not enough buttons for each language"), 2);
    EXPECT_EQ(std::ranges::count_if(buttons, [](const auto& button) { return button->ActiveButton(); }), 1);
    EXPECT_EQ(Localization::Get().CurrentLanguage().Code, "id");
}

}  // namespace
}  // namespace Halvex
