#include "core/Service.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/presentation/SoundController.h"
#include "support/GameTest.h"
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
