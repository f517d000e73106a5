/*
 * Calls the account services of a running game directly and checks which callback answers, and
 * with what. The actions made by Says() and SaysCode() add to one shared string, which
 * NextOutcome() waits for and empties. A call must therefore be followed by its own NextOutcome()
 * before the next call is made. The test of Google's features has no callbacks to wait for and
 * reads the log instead.
 */
#include "core/Service.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/SceneObject.h"
#include "hosted/signin/TestIdentity.h"
#include "online/Hosted.h"
#include "online/PictureDownload.h"
#include "online/account/ProfileRemote.h"
#include "online/account/ProfileService.h"
#include "online/signin/DeviceLink.h"
#include "online/signin/FacebookUtils.h"
#include "online/signin/GoogleManager.h"
#include "shared/api/AccountApi.h"
#include "shared/titledata/HalvexTitleData.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

class AccountCallTest : public OnlineTest {
protected:
    Action<> Says(std::string outcome) {
        // Appends instead of assigning, so if both callbacks of a call ran before the outcome was
        // taken, it would read "linkedfailed" and match neither.
        return {this, [this, outcome] { _outcome += outcome; }};
    }

    Action<BackendErrorCode> SaysCode() {
        return {this, [this](BackendErrorCode code) { _outcome += EnumName(code); }};
    }

    std::string NextOutcome() {
        EXPECT_TRUE(Await([&] { return !_outcome.empty(); }));
        // Takes the text and leaves the string empty, ready for the next call.
        return std::exchange(_outcome, {});
    }

private:
    std::string _outcome;
};

TEST_F(AccountCallTest, ThePlainFacebookLinkFailsWhenCancelledOrTakenAndRecoversNothing) {
    const auto connect = [&] {
        Service<ProfileService>::Get()->Object().Add<FacebookUtils>().ConnectToFacebook(Says("linked"), Says("failed"));
        return NextOutcome();
    };
    Options.IdentityName = "Ada";
    Launch();
    Hosted().Identity().Cancels = true;
    EXPECT_EQ(connect(), "failed");
    Hosted().Identity().Cancels = false;
    EXPECT_EQ(connect(), "linked");
    EXPECT_TRUE(Self().Call(Api::GetAccountInfo{}).Facebook);

    // A fresh data folder makes the relaunched game a different player, while the identity is
    // still Ada's. That identity is already linked to the first account, so linking it again must
    // fail.
    Options.DataFolder = DataFolder.Path() / "second";
    Relaunch();
    EXPECT_EQ(connect(), "failed");
    EXPECT_FALSE(Logged.Has("recovering"));
}

TEST_F(AccountCallTest, ALookUpByNameAndAnUnlinkingPassOnTheBackendsCode) {
    Launch();
    RemotePlayer other(Server.Url());
    other.Call(Api::SetTitleDisplayName{"Grace"});
    for (const auto& [name, outcome] : {std::pair{"Grace", other.MasterId}, {"Nobody", "AccountNotFound"}}) {
        // Reports the found account's ID as the outcome. The trailing parentheses run the action
        // at once.
        const auto onFound = [this](const AccountInfo& account) { Says(account.MasterPlayerId)(); };
        Service<ProfileService>::Get()->Remote().GetUser(name, {this, onFound}, SaysCode());
        EXPECT_EQ(NextOutcome(), outcome);
    }
    // The other player's device isn't linked to this account, so the backend's code comes back.
    // The game's own device can be unlinked.
    for (const auto& [device, outcome] :
         {std::pair{other.DeviceId, "NothingLinked"}, {Device::Get().Id(), "unlinked"}}) {
        UnlinkDevice::UnlinkBackendDevice(device, Says("unlinked"), SaysCode());
        EXPECT_EQ(NextOutcome(), outcome);
    }
}

TEST_F(AccountCallTest, GooglesSocialFeaturesFollowTheTitleData) {
    using enum TDNativeFeatureState::SignInState;
    for (const auto state : {UserSignIn, ConnectOnly}) {
        HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
        titleData.Features.LoginFeatures.GooglePlaySocialLogin.State = state;
        Server.ServeTitleData(titleData);
        // Without this, the lines logged under UserSignIn would still be there in the ConnectOnly
        // round, which expects none of them.
        Logged.Clear();
        Relaunch();
        GoogleManager& google = *Service<GoogleManager>::Get();
        google.ReportAchievementProgress("first-win", 100);
        google.ReportLeaderboardScore("crowd", 250);
        google.ShowAchievements();
        google.ShowLeaderboard();

        EXPECT_FALSE(Logged.Has("LinkGoogle"));
        for (const char* line : {"updated achievement result", "updated leaderboard entry", "achievements to show",
                                 "leaderboard to show"}) {
            // Expects the line in the first round and its absence in the second.
            EXPECT_EQ(Logged.Has(line), state == UserSignIn) << line;
        }
    }
}

TEST_F(AccountCallTest, ADownloadedPictureIsRefusedBeyondThePixelLimit) {
    Launch();
    // 64 by 64 is 4,096 pixels and is shown. 2049 by 2049 is 4,198,401 and is refused.
    for (const auto& [width, outcome] : {std::pair{64, "shown"}, {2049, "refused"}}) {
        // The name stays the same while the content changes, so a kept copy of the first picture
        // would wrongly come out as "shown".
        Server.ServeContentFile("picture.png", Bitmap(width, width).EncodePng());
        DownloadPicture(Server.Url() + "/files/picture.png", 60, {this, Says("shown")}, {this, Says("refused")});
        EXPECT_EQ(NextOutcome(), outcome);
    }
}

}  // namespace
}  // namespace Halvex
