/*
 * Carries referrals in both directions through the hosted referral client. An incoming link
 * reaches OnReferralData, which starts a routine that waits until the game is ready and then adds
 * a friend or greets a clan guest. An outgoing invite goes from GenerateInviteLink to CreateLink,
 * which waits for the client, and on to SendInvite. CheckForReferredUsers marks friends on their
 * profiles, and ClaimReferalReward relies on that mark, so the check has to come before a claim.
 */
#include "social/referrals/ReferralManager.h"

#include "core/startup/LoadingController.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Pending.h"
#include "hosted/referrals/ReferralClient.h"
#include "online/Hosted.h"
#include "online/account/ProfileService.h"
#include "online/backend/CloudCall.h"
#include "online/connectivity/NetworkService.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/friends/PlayerFriend.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

/// A clan invite only greets whoever opens it: this is no clan's id.
constexpr char InviteClanID[] = "12345";

// The enum's own name serves as the channel's, except for messenger: sms gives "sms", but
// messenger gives "facebookmessenger".
std::string ChannelID(ReferralManager::InviteType type) {
    return type == ReferralManager::InviteType::messenger ? "facebookmessenger" : EnumName(type);
}

void LogReferralError(const BackendError& error) {
    Log::Error("Referral service error {}: {}", EnumName(error.Code), error.Message);
}

// Goes from the referral service's user to our friend by way of the identity stored under the
// game's provider, whose value is the key in the friends list. A user without that identity, or
// one who is not in the list, is logged and skipped, so the caller's loop goes on with the rest.
void MarkReferredFriend(const ReferralUser& user) {
    const auto identity = user.Identities.find(std::string(ReferralIdentity::GameProvider));
    if (identity == user.Identities.end()) return Log::Error("The referred user '{}' is no player of ours", user.Id);

    const SharedProfile* profile = LocalFriends().Friends().Find(identity->second);
    if (!profile)
        return Log::Error("Error from locate player with id '{0}' in CheckForReferredUsers()", identity->second);
    (*profile)->PlayerFriend()->SetAsReferedByPlayer(user);
}

// Tells whether our own profile is ready. The routines started by a link wait for it, and
// SendInvite refuses a player invite without it.
bool HasLocalPlayer() {
    return Service<ProfileService>::Get()->IsInitialized();
}

}  // namespace

void ReferralManager::OnStart() {
    Hosted().Referrals().RegisterFacebookChannel();
}

void ReferralManager::ListenForReferrals() {
    Log::Info("Listening for referrals..");
    Hosted().Referrals().SetLinkListener({this, &ReferralManager::OnReferralData});
}

// A player id takes precedence: a link that carries both ids adds the friend and leaves the clan
// aside. With neither, nothing follows. Whether it is the first match changes only the logged
// text.
void ReferralManager::OnReferralData(const std::map<std::string, std::string>& parameters) {
    Log::Info("Received some referral data..");
    // The key is looked for first because at() throws when it is missing.
    const bool first = parameters.contains(InviteKeys::FirstMatch) && parameters.at(InviteKeys::FirstMatch) == "true";

    if (const auto player = parameters.find(InviteKeys::PlayerId); player != parameters.end()) {
        Log::Info("{}{}",
                  first ? "First install from referral, adding player ID: "
                        : "Install from referral (Not first), adding player ID: ",
                  player->second);
        StartRoutine(AddRefereeAsFriend(player->second));
    } else if (const auto clan = parameters.find(InviteKeys::ClanId); clan != parameters.end()) {
        Log::Info("Clan Invite received, joining the clan: {}", clan->second);
        StartRoutine(JoinClanAfterInvite(clan->second));
    }
}

// Takes the id by value, since the routine goes on after the parameter map it came from may be
// gone.
Routine ReferralManager::AddRefereeAsFriend(std::string playerID) {
    // A link can come in before the profile service is initialised or the first friends request is
    // done. Both must hold before the friends list is used.
    co_await Until([] { return HasLocalPlayer() && LocalFriends().GotInitialRequest(); });

    const auto onRefreshFailed = [](BackendErrorCode code) {
        Log::Error("Error refreshing friends after AddRefereeAsFriend. error = {}", EnumName(code));
    };
    // Runs only after the friend was added, and fetches the friends again. A failure of that
    // second step is logged apart from a failure to add.
    const auto onAdded = [this, onRefreshFailed] { LocalFriends().Refresh(false, {}, {this, onRefreshFailed}); };
    const auto onFailure = [](const HalvexError& error) {
        // The error may lack one of our own codes, in which case its general description is logged
        // instead.
        Log::Error("Error adding referred friend: {}",
                   error.HalvexErrorCode ? EnumName(*error.HalvexErrorCode) : error.PrettyErrorCode());
    };
    LocalFriends().AddRefereeAsFriend(playerID, {this, onAdded}, {this, onFailure});
}

Routine ReferralManager::JoinClanAfterInvite(std::string clanID) {
    // A link arrives during start-up, when there is no popup to greet in yet.
    co_await Until([] { return HasLocalPlayer() && Service<LoadingController>::Get()->HasFinished(); });
    Service<UIService>::Get()->ShowConfirmationPopup(Translate("welcome"),
                                                     Translate("clan-join-after-invite") + clanID);
}

Routine ReferralManager::CheckForReferral() {
    if (!Service<NetworkService>::Get()->HasConnectivity()) co_return;
    Log::Info("CheckForReferral..");

    Pending query;
    const auto onUsers = [](const std::vector<ReferralUser>& users) {
        Log::Info("Referred by {} users", users.size());
    };
    // Both callbacks are wrapped by the same pending object, so that an error ends the wait below
    // just as an answer does. Left unwrapped, an error would keep the routine waiting.
    Hosted().Referrals().GetReferrers(query.EndsWith(onUsers), query.EndsWith(LogReferralError));
    co_await query;
}

void ReferralManager::CheckForReferredUsers(Action<> onComplete) {
    const auto onUsers = [onComplete](const std::vector<ReferralUser>& users) {
        Log::Info("Referred {} users", users.size());
        // All friends are marked before onComplete runs, so the caller can read the marks there.
        for (const ReferralUser& user : users) MarkReferredFriend(user);
        onComplete();
    };
    const auto onFailure = [onComplete](const BackendError& error) {
        LogReferralError(error);
        onComplete();
    };
    Hosted().Referrals().GetReferredUsers({this, onUsers}, {this, onFailure});
}

void ReferralManager::GenerateInviteLink(InviteType type, bool isClanInvite) {
    Log::Info("Called: {}, attempting to create an invite link.. ", EnumName(type));
    StartRoutine(CreateLink(type, isClanInvite));
}

Routine ReferralManager::CreateLink(InviteType type, bool isClanInvite) {
    if (!Service<NetworkService>::Get()->HasConnectivity()) co_await NextFrame();

    ReferralClient& referrals = Hosted().Referrals();
    if (!referrals.IsInitialized()) referrals.Initialize();
    // SendInvite uses the same client, so the routine checks once a frame until it is initialised.
    // If it already was, the loop body never runs and no spinner appears.
    while (!referrals.IsInitialized()) {
        Service<UIService>::Get()->ShowSpinner();
        co_await NextFrame();
    }
    Service<UIService>::Get()->HideSpinner();
    SendInvite(type, isClanInvite);
}

void ReferralManager::SendInvite(InviteType type, bool isClanInvite) {
    // Drops a number that names no channel. The eight names count from 0 to 7, so a value of 8
    // cast to the type would stop here without a message.
    if (!NamesOf(type).Has(static_cast<int>(type))) return;
    ReferralClient& referrals = Hosted().Referrals();

    // A clan invite carries the fixed id and so needs no local player. A player invite carries our
    // own id, and ends in an error popup while that is unavailable or empty.
    if (isClanInvite) {
        referrals.SendInvite(
            ChannelID(type), {{InviteKeys::ClanId, InviteClanID}}, {this, &ReferralManager::OnClanInviteSent},
            {this, &ReferralManager::OnClanInviteCancelled}, {this, &ReferralManager::OnClanInviteError});
    } else if (!HasLocalPlayer() || ClientPlayerInfo::MasterPlayerID().empty()) {
        Service<UIService>::Get()->ShowErrorPopup(Translate("error"), Translate("generate-link-error"));
    } else {
        referrals.SendInvite(ChannelID(type), {{InviteKeys::PlayerId, ClientPlayerInfo::MasterPlayerID()}},
                             {this, &ReferralManager::OnInviteSent}, {this, &ReferralManager::OnInviteCancelled},
                             {this, &ReferralManager::OnInviteError});
    }
}

void ReferralManager::ClaimReferalReward(const SharedProfile& profile, Action<int> onSuccess,
                                         Action<const HalvexError&> onFailure) {
    // Friend data is tested first because the next condition dereferences it. If one of the three
    // fails, the caller gets an error and no cloud call is made.
    if (!profile->HasFriendData() || !profile->PlayerFriend()->IsReferedByPlayer() ||
        !profile->ReferralRewardClaimable()) {
        return onFailure(HalvexErrorCode::Unknown);
    }
    // Captures the shared profile by value, which keeps it alive until the response. The claim is
    // closed before onSuccess runs, so a caller that redraws there no longer finds it claimable.
    // After a failure this does not run, and the claim stays open.
    const auto onClaimed = [profile, onSuccess](const HalvexServerResponse& response) {
        profile->SetReferalRewardNotClaimable();
        onSuccess(response.HardCurrencyAwarded());
    };
    const CloudCall call{.Name = "ClaimReferalReward",
                         .Arguments = {{"referedPlayerID", profile->MasterPlayerID()}},
                         .LoggedDetail = CloudCall::Detail::Members,
                         .DetailLevel = Log::Level::Error,
                         .RefusalPrefix = "response ERROR = "};
    call.SendAndRead({this, onClaimed}, std::move(onFailure));
}

void ReferralManager::Tell(std::string_view titleTerm, std::string_view bodyTerm) {
    Service<UIService>::Get()->ShowConfirmationPopup(Translate(titleTerm), Translate(bodyTerm));
}

}  // namespace Halvex
