/*
 * Runs the start-up chain as one coroutine that awaits each step in turn, with the Facebook set-up
 * running beside it. The steps pass no values to each other: they read and change the services
 * they share, so their order matters. Several steps only start a request and wait a single frame,
 * so the end of the chain does not prove that such requests have been answered. An exception that
 * leaves a step ends the chain, while failures reported through callbacks are mostly logged or
 * skipped there.
 */
#include "online/connectivity/NetworkLoadingController.h"

#include "core/Service.h"
#include "core/titledata/TitleDataService.h"
#include "economy/catalog/EconomyService.h"
#include "engine/routine/Pending.h"
#include "hosted/referrals/ReferralClient.h"
#include "online/Hosted.h"
#include "online/account/ProfileRemote.h"
#include "online/account/ProfileService.h"
#include "online/connectivity/NetworkService.h"
#include "online/connectivity/ReferralSignIn.h"
#include "online/player/ClientPlayerInfo.h"
#include "online/signin/FacebookManager.h"
#include "online/signin/GoogleManager.h"
#include "shared/SharedUtils.h"
#include "social/clans/ClansService.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/messaging/MessagingService.h"
#include "social/referrals/ReferralManager.h"

namespace Halvex {
namespace {

ProfileService& Account() {
    return *Service<ProfileService>::Get();
}

// Stricter than the check that opens the way online: a walled garden counts as connected there but
// not here, so the network steps are skipped behind one.
bool HasConnectivity() {
    return Service<NetworkService>::Get()->HasConnectivity();
}

}  // namespace

void NetworkLoadingController::ConnectToRemoteServices(Action<bool> onComplete) {
    const auto onFacebookError = [](const std::exception& error) {
        Log::Error("InitFacebook Error In Coroutine = {}", error.what());
    };
    // Not awaited by the chain: a failure here is logged and has no effect on what `onComplete`
    // receives.
    RunRoutine(*this, Account().FacebookManager().InitFacebook(), {this, [] { Log::Info("Facebook Initialized"); }},
               {this, onFacebookError});

    const auto onConnected = [onComplete] {
        Log::Info("Connected to all services complete!");
        onComplete(true);
    };
    const auto onError = [onComplete](const std::exception& error) {
        Log::Error("LoadMainScene Error In Coroutine = {}", error.what());
        onComplete(false);
    };
    RunRoutine(*this, ChainRoutine(), {this, onConnected}, {this, onError});
}

Routine NetworkLoadingController::ChainRoutine() {
    co_await BackendLoginRoutine();
    co_await BackendNewUserRoutine();
    // This sends the request for the entity data and waits one frame; the answer is merged
    // whenever it arrives, possibly during a later step.
    co_await LocalPlayer().ClientEntityData().SyncWithRemote();
    co_await BackendClanCheckRoutine();
    co_await CheckForFacebookLogin();
    co_await Service<EconomyService>::Get()->FetchItemsRoutine();
    // Must stay ahead of RefreshFriendsRoutine, which reads the feature state from the title data.
    co_await TitleDataRoutine();
    co_await GoogleRoutine();
    co_await ReferralServiceLogin();
    co_await Account().ReferalManager().CheckForReferral();
    co_await ConnectToRealtime();
    co_await RefreshFriendsRoutine();
}

// The session is the caller's to bring.
Routine NetworkLoadingController::BackendLoginRoutine() {
    Log::Info("Starting the backend login..");
    co_return;
}

Routine NetworkLoadingController::BackendNewUserRoutine() {
    if (!HasConnectivity()) co_return;
    if (!Account().NewBackendAccount()) co_return Log::Info("This is not a new account");
    Log::Info("Brand new account, updating display name to somthing user friendly");
    co_await Account().RefreshCombinedInfo();
    co_await UpdateNameForNewUserRoutine();
}

Routine NetworkLoadingController::UpdateNameForNewUserRoutine() {
    const std::string name = SharedUtils::GenerateDefaultDisplayName(ClientPlayerInfo::MasterPlayerID());
    // Capturing `name` by reference is sound because the coroutine, and with it `name`, stays
    // alive until `rename` has ended. Success and failure both end that wait, so a refused name is
    // logged and the chain goes on.
    const auto onFailure = [&name](const HalvexError& error) {
        Log::Error("Error setting DisplayName '{}' for NEW player. Errorcode = '{}'", name, error.ToString());
    };
    Pending rename;
    Account().Remote().UpdateDisplayNameRemote(name, rename.EndsWith(), rename.EndsWith(onFailure));
    co_await rename;
}

Routine NetworkLoadingController::BackendClanCheckRoutine() {
    if (!HasConnectivity()) co_return;
    if (Account().NewBackendAccount()) co_return Log::Info("Player is not in a clan, so not precaching any clan.");

    const Ref<ClansService> clans = Service<ClansService>::Get();
    // Filled by the callback while the routine waits. A failed listing leaves it empty, which then
    // ends the routine just as having no groups does.
    GroupMemberships memberships;
    Pending listing;
    clans->GetGroupMemberships(EntityKey::Player(ClientPlayerInfo::TitlePlayerID()),
                               listing.EndsWith([&](const GroupMemberships& answer) { memberships = answer; }),
                               listing.EndsWith());
    co_await listing;
    if (memberships.Groups.empty()) co_return;

    Pending reading;
    // Only the first membership is used: with groups A and B, A becomes the local player's clan. A
    // failed read ends the wait and leaves the local clan as it was.
    clans->ClanCache().GetClanFromCache(
        memberships.Groups.front().Group.Id,
        reading.EndsWith([&](const SharedClan& clan) { clans->SetClanForLocalPlayer(clan); }), reading.EndsWith());
    co_await reading;
}

Routine NetworkLoadingController::CheckForFacebookLogin() {
    if (HasConnectivity() && !Account().NewBackendAccount()) {
        if (LocalPlayer().IsConnectedToFB()) {
            Log::Info("Found Facebook Info.. logging in");
            // The login is started, not awaited, so the next step may run before it has an
            // outcome.
            Account().FacebookManager().LoginWithBackendUsingFacebook();
        } else {
            Log::Info("The backend has no Facebook login for this player");
        }
    }
    co_await NextFrame();
}

Routine NetworkLoadingController::TitleDataRoutine() {
    const Ref<TitleDataService> titleData = Service<TitleDataService>::Get();
    if (HasConnectivity() && Account().IsLoggedIn()) co_await titleData->FetchTitleData();
    // Processing runs even when the fetch was skipped, so offline players and those without a
    // session pass through it too.
    co_await titleData->ProcessTitleDataResult();
}

Routine NetworkLoadingController::GoogleRoutine() {
    // It waits for the account info, which would never come once fetching it has failed.
    if (HasConnectivity() && Account().IsLoggedIn() && LocalPlayer().UserAccountInfo()) {
        co_await Account().GoogleManager().Init();
    } else {
        co_await NextFrame();
    }
}

Routine NetworkLoadingController::ReferralServiceLogin() {
    if (!HasConnectivity()) co_return;
    const ReferralClient& referrals = Hosted().Referrals();
    while (!referrals.IsInitialized() || !referrals.CurrentUser()) co_await NextFrame();
    // The loop above ends only once there is a current user, so the pointer can be dereferenced.
    // Only a user with no identity at all is given the player's.
    if (!referrals.CurrentUser()->Identities.empty())
        co_return Log::Info("The referral service's user is not anonymous, so no identity is added");
    SignInToReferralService(*this);
    co_await NextFrame();
}

Routine NetworkLoadingController::ConnectToRealtime() {
    if (HasConnectivity()) Service<MessagingService>::Get()->ConnectToRealtime();
    co_await NextFrame();
}

Routine NetworkLoadingController::RefreshFriendsRoutine() {
    // The feature state is read before connectivity is tested, so the title data has to be there
    // even offline.
    const bool live =
        TitleDataService::HalvexTitleData()->Features.MajorFeatures.Social.State == TDFeatureState::FeatureState::Live;
    if (HasConnectivity() && live) co_await LocalFriends().RefreshAndWait(true);
}

}  // namespace Halvex
