/*
 * Plays the account screens of a real client against a test server: renaming, linking Facebook or
 * Google, recovering an account on a second device, and deleting one. The game is driven by taps
 * and typed text, while Friend, a separate player on the same server, reads what others see.
 * Checks therefore often come in pairs, one on the game's own state or texts and one on the
 * server's data. Launch options and title data are set before the launch that is to use them.
 */
#include "engine/device/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/TextField.h"
#include "hosted/signin/TestIdentity.h"
#include "online/Hosted.h"
#include "online/account/DeleteAccountViewModel.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/api/AccountApi.h"
#include "shared/api/EconomyApi.h"
#include "shared/api/SocialApi.h"
#include "shared/titledata/HalvexTitleData.h"
#include "support/OnlineTest.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

class AccountJourney : public OnlineTest {
protected:
    AccountJourney() { Options.IdentityName = "Ada"; }

    void OpenSettings() {
        Relaunch();
        Tap("SettingsTab");
    }

    // Leaves the game shut down with a data folder of its own for the next launch, so the caller
    // has to launch it again, directly or through OpenSettings.
    void MoveToASecondDevice() {
        Quit();
        Options.DataFolder = DataFolder.Path() / "second";
    }

    /// Closes the shared popup once it says so.
    void ExpectMessage(const std::string& text) {
        // On a timeout only this helper returns, without tapping OK, and the calling test runs on.
        ASSERT_TRUE(Await([&] { return !State().Loading && Shows(text); })) << text;
        Tap("OK");
    }

    // Empties the field with as many presses as the longest name could need, one frame apart,
    // before it types. Fewer could leave old letters in front of the new name.
    void SubmitName(std::string_view name) {
        Tap("Name");
        for (int i = 0; i < SharedGameConsts::MAX_USERNAME_LENGTH; ++i) {
            PressKey("Backspace");
            RunFrames();
        }
        Type(name);
        Tap("Confirm");
    }

    // A toggle that is not on the screen counts as not connected yet, since a default UiItem
    // stands in for it.
    void AwaitConnected(std::string_view toggle) {
        ASSERT_TRUE(Await([&] { return Find(toggle).value_or(UiItem()).Text == "Connected"; }));
    }

    // Asks the server anew through Friend's session at each call, so it can be polled inside Await
    // and does not depend on what the game has cached.
    ReadOnlyEntityData SeenByOthers() {
        const Api::GetEntityProfile request{EntityKey::Player(ClientPlayerInfo::TitlePlayerID())};
        return ReadOnlyEntityData::FromJson(Friend.Call(request).Objects.at("readonly"));
    }

    RemotePlayer Friend{Server.Url()};
};

TEST_F(AccountJourney, ARenameKeepsTheRulesIsSeenByAFriendAndWorksOnlyOnce) {
    OpenSettings();
    Self().Befriend(Friend);
    Tap("ChangeName");
    SubmitName("Player");
    ExpectMessage(Translate("name-change-error-same-name"));
    // The hyphen is what fails here: the same name without it passes next, with its "ë".
    SubmitName("Zoë-7");
    ExpectMessage(Translate("name-change-error-alpha-numeric"));
    SubmitName("Zoë7");
    ExpectMessage(Translate("name-change-success-body"));
    EXPECT_THAT(Texts("SettingsViewModel"), testing::Contains("Zoë7"));

    // The two refusals above did not use up the one rename; the success did. This attempt is
    // refused with the backend's own code, and others go on seeing the first new name.
    Tap("ChangeName");
    SubmitName("Again");
    ExpectMessage("ExceededChangeNameAmount");
    EXPECT_EQ(SeenByOthers().DisplayName, "Zoë7");

    // Nothing taps the rename screen closed, so it has to leave by itself once the server is gone.
    Server.Kill();
    EXPECT_TRUE(Await([&] { return !ShowsScreen("ChangeNameViewModel"); }));
}

// The first two names consist of filler characters alone, which pass the letter rule and are
// stopped by the other check with its "too long" message. The last two hold a direction override
// and a control character, which fail the letter rule itself.
TEST_F(AccountJourney, ANameThatOthersCouldNotReadIsRefusedAsATooLongOneAndNeverSent) {
    OpenSettings();
    Tap("ChangeName");
    // Fillers count as letters.
    for (const auto& [name, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"\u3164\u3164\u3164", "name-change-error-too-long"},
             {"\u115F\u1160\uFFA0", "name-change-error-too-long"},
             {"Zoë\u202E7", "name-change-error-alpha-numeric"},
             {"Ann\u0085", "name-change-error-alpha-numeric"}}) {
        SubmitName(name);
        ExpectMessage(Translate(message));
    }
    // Counted before the good name is submitted, because that one does send the request.
    EXPECT_EQ(Logged.Count("CloudRequest: UpdateDisplayName"), 0);
    SubmitName("Zoë日本");
    ExpectMessage(Translate("name-change-success-body"));
    EXPECT_EQ(SeenByOthers().DisplayName, "Zoë日本");
}

TEST_F(AccountJourney, LinkingFacebookBringsNameAndPictureAndPaysOnce) {
    OpenSettings();
    // Cancelling comes first, to show that it leaves the switch usable for the real link below.
    Hosted().Identity().Cancels = true;
    Tap("Facebook");
    ASSERT_TRUE(AwaitLog("Facebook Auth Cancelled"));

    Hosted().Identity().Cancels = false;
    Tap("Facebook");
    // The reward and the public name are awaited together, as either may arrive first.
    ASSERT_TRUE(Await([&] { return State().HardCurrency == 5 && SeenByOthers().DisplayName == "Ada"; }));
    EXPECT_TRUE(Await([&] { return Shows("Ada"); }));
    // Counted before the unlinking below, which changes the avatar again.
    EXPECT_EQ(Logged.Count("CloudRequest: UpdateDisplayName"), 1);
    EXPECT_EQ(Logged.Count("CloudRequest: UpdateAvatarURL"), 1);
    EXPECT_THAT(SeenByOthers().AvatarURL, testing::Optional(testing::StartsWith("http")));

    OpenSettings();
    AwaitConnected("Facebook");
    Tap("Facebook");
    ExpectMessage(Translate("logging-out-from-facebook"));
    ASSERT_TRUE(Await([&] { return SeenByOthers().AvatarURL == ""; }));
    // Links a second time. The log line is awaited before the balance is read, since a check made
    // at once would pass before any second reward could have arrived.
    Tap("Facebook");
    ASSERT_TRUE(AwaitLog("not rewarding player"));
    EXPECT_EQ(State().HardCurrency, 5);
}

// The name that comes with the link must not count as the player's single rename; if it did,
// "Zoe7" would be refused as a second one.
TEST_F(AccountJourney, TheNameThatFacebookBringsLeavesThePlayerTheirOwnRename) {
    OpenSettings();
    Tap("Facebook");
    ASSERT_TRUE(Await([&] { return Shows("Ada") && SeenByOthers().DisplayName == "Ada"; }));
    Tap("ChangeName");
    SubmitName("Zoe7");
    ExpectMessage(Translate("name-change-success-body"));
    EXPECT_EQ(SeenByOthers().DisplayName, "Zoe7");
}

TEST_F(AccountJourney, ARenameFromTheProfileShowsOnTheHomeScreenAtOnce) {
    Launch();
    Tap("Avatar", "MainMenuViewModel");
    Tap("EditName");
    SubmitName("Zoe7");
    ExpectMessage(Translate("name-change-success-body"));
    Tap("Close", "ProfileViewModel");
    EXPECT_TRUE(Await([&] { return !ShowsScreen("ProfileViewModel"); }));
    // Read once without waiting: when the profile has closed, the home screen must already carry
    // the name, with no relaunch in between.
    EXPECT_THAT(Texts("MainMenuViewModel"), testing::Contains("Zoe7"));
}

TEST_F(AccountJourney, TheSameFacebookIdentityOnASecondDeviceRecoversTheAccount) {
    OpenSettings();
    const std::string first = State().MasterPlayerID;
    Tap("Facebook");
    ASSERT_TRUE(Await([&] { return State().HardCurrency == 5; }));

    MoveToASecondDevice();
    OpenSettings();
    // Makes sure that the second device began with an account of its own; otherwise the recovery
    // below would prove nothing.
    EXPECT_NE(State().MasterPlayerID, first);
    Tap("Facebook");
    ExpectMessage(Translate("account-recovered"));
    EXPECT_EQ(State().MasterPlayerID, first);
    EXPECT_EQ(State().HardCurrency, 5);
}

TEST_F(AccountJourney, GoogleLinksByItsSwitchAndRecoversWhereTheTitleDataAttemptsASignIn) {
    OpenSettings();
    const std::string first = State().MasterPlayerID;
    Tap("Google");
    AwaitConnected("Google");
    ASSERT_TRUE(Await([&] { return LocalPlayer().UserAccountInfo()->Google.has_value(); }));

    HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
    titleData.Features.LoginFeatures.GooglePlaySocialLogin.State = TDNativeFeatureState::SignInState::AttemptSignIn;
    MoveToASecondDevice();
    // Has to be served before the launch, because this time no switch is tapped: the sign-in
    // attempt at startup alone brings the account back.
    Server.ServeTitleData(titleData);
    Launch();
    ExpectMessage(Translate("account-recovered"));
    EXPECT_EQ(State().MasterPlayerID, first);
}

TEST_F(AccountJourney, ADeletionWaitsOutItsCountdownAndComesBackAsANewPlayer) {
    SetPreference("level", 2);
    OpenSettings();
    // Taken before the deletion, so that the old MasterId is still at hand to compare with the new
    // player's.
    RemotePlayer self = Self();
    self.Befriend(Friend);
    const std::string clan = Friend.CreateClan("Runners");
    self.JoinClan(clan);

    Tap("DeleteAccount");
    RunSeconds(3);
    Tap("Cancel");
    Tap("DeleteAccount");
    // Three seconds had passed before the cancel, yet the reopened screen starts again from 5.
    EXPECT_EQ(Find("Confirm")->Text, "(5) Delete");
    // At 4.7 of 5 seconds a press on the button's spot must do nothing; half a second later, at
    // 5.2, the same button works.
    RunSeconds(4.7);
    TapAt(Find("Confirm")->Center());
    EXPECT_FALSE(Logged.Has("UnlinkDevice"));
    RunSeconds(0.5);
    Tap("Confirm");

    ExpectMessage(Translate("new-account-created"));
    EXPECT_TRUE(State().Online);
    EXPECT_NE(State().MasterPlayerID, self.MasterId);
    EXPECT_EQ(State().Level, 1);
    // The deletion also has to take the player out of the friend's list and the clan, which leaves
    // Friend as the clan's one member.
    EXPECT_THAT(Friend.Call(Api::GetFriends{}).Friends, testing::IsEmpty());
    EXPECT_THAT(Friend.Call(Api::GetSharedGroupData{clan, true}).Members, testing::ElementsAre(Friend.MasterId));
}

TEST_F(AccountJourney, ADeletionThatFailsLinksTheDeviceAgainAndChangesNothing) {
    OpenSettings();
    const std::string masterID = State().MasterPlayerID;
    // The backend refuses to delete any account but the caller's.
    ClientPlayerInfo::SetPlayerIDsFromRemote(Friend.MasterId, "");
    Tap("DeleteAccount");
    RunSeconds(5.5);
    Tap("Confirm");

    ExpectMessage(Translate("delete-account-error-body"));
    // The local sign-in data must survive a failed deletion.
    EXPECT_TRUE(Preferences::Get().Has("playerTitleID"));
    // The device can log in again once it has been linked back, and the next check shows that it
    // is to the same account.
    ASSERT_TRUE(Await([&] { return !Friend.RefusalOf(Api::LoginWithDevice{Device::Get().Id()}); }));
    EXPECT_EQ(Self().MasterId, masterID);
}

TEST_F(AccountJourney, AnUnlinkingWhoseAnswerIsLostIsUndoneOnceTheServerIsBack) {
    OpenSettings();
    RemotePlayer self = Self();
    Tap("DeleteAccount");
    // Unlinks behind the game's back and then stops the server. To the game this looks like its
    // own request having been carried out with the answer lost.
    self.Call(Api::UnlinkDevice{});
    Server.Kill();
    // Called directly, which skips the countdown on the button.
    FindScreen<DeleteAccountViewModel>()->OnDeleteAccount();
    ExpectMessage(Translate("delete-account-error-body"));

    Server.Restart();
    // No tap follows the restart, so the game has to repeat the linking by itself until the login
    // is accepted.
    ASSERT_TRUE(Await([&] { return !Friend.RefusalOf(Api::LoginWithDevice{Device::Get().Id()}); }));
    EXPECT_EQ(Self().MasterId, self.MasterId);
}

}  // namespace
}  // namespace Halvex
