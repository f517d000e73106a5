#include "core/Service.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/presentation/SoundController.h"
#include "support/GameTest.h"
#include "support/PlaytestProcess.h"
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
        ASSERT_TRUE(RunUntil([&] { return CanTap("Sound"); }));
    }

    static void TapTheVersionThrice(Tester& player) {
        player.Tap("SettingsTab");
        for (int tap = 0; tap < 3; ++tap) player.Tap("Version");
        player.RunFrames(30);
    }

    void EnterCode(const std::string& code) {
        Tap("Code");
        Type(code);
        Tap("Confirm", "DebugCodePopup");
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
    const std::string wrongCodes[] = {"", "1234", DebugCode() + "0", DebugCode().substr(1)};
    for (const std::string& wrong : wrongCodes) {
        EnterCode(wrong);
        EXPECT_FALSE(ShowsScreen("DebugPanel"));
        EXPECT_EQ(Find("Code")->Text, "");
    }
    EXPECT_THAT(TakeSounds(), testing::Contains("GenericError").Times(4));

    EnterCode(DebugCode());
    EXPECT_TRUE(RunUntil([&] { return CanTap("ResetProgress") && !ShowsScreen("DebugCodePopup"); }));
    Tap("Close", "DebugPanel");
    TapTheVersionThrice(*this);
    EXPECT_TRUE(CanTap("ResetProgress"));
    Relaunch();
    TapTheVersionThrice(*this);
    EXPECT_TRUE(ShowsScreen("DebugCodePopup") && !ShowsScreen("DebugPanel"));

    Quit();
    PlaytestProcess tester(DataFolder.Path(), {"--debug-code", DebugCode()});
    tester.Launch();
    TapTheVersionThrice(tester);
    EXPECT_TRUE(tester.CanTap("ResetProgress"));
}

TEST_F(SettingsJourney, ThePickerMakesTheButtonsThatItLacks) {
    OpenSettings();
    auto& buttons = FindScreen<LanguagePopupViewModel>()->Wiring()._languageButtons;
    for (; buttons.size() > 10; buttons.pop_back()) buttons.back()->Object().Destroy();

    Tap("Language");
    Tap("Indonesian");

    EXPECT_EQ(Logged.Count("Not enough buttons for each language"), 2);
    EXPECT_EQ(std::ranges::count_if(buttons, [](const auto& button) { return button->ActiveButton(); }), 1);
    EXPECT_EQ(Localization::Get().CurrentLanguage().Code, "id");
}

}  // namespace
}  // namespace Halvex
