/*
 * Carries clan changes to the backend and mirrors them in the local player once the backend has
 * agreed. Creating and joining both end in EnterClan, which reads the clan through the cache, sets
 * it on the player and refreshes the messaging channels. The group operations further down each
 * pass on a single request and leave the local player's clan alone.
 */
#include "social/clans/ClansService.h"

#include "core/Service.h"
#include "online/backend/BackendRequest.h"
#include "online/backend/CloudCall.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/api/SocialApi.h"
#include "social/messaging/MessagingService.h"

namespace Halvex {
namespace {

// Joining and leaving differ only in the function's name, so both build their call here.
CloudCall MembershipCall(std::string function, const std::string& clanID) {
    return {.Name = std::move(function),
            .Arguments = {{"clanID", clanID}},
            .LoggedName = "",
            .LoggedDetail = CloudCall::Detail::Text,
            .RefusalPrefix = ""};
}

}  // namespace

void ClansService::OnCreate() {
    Service<ClansService>::Register(this);
}

void ClansService::OnDestroy() {
    Service<ClansService>::Unregister(this, true);
}

// Three answers have to arrive in turn: the creation, the founder's memberships and the clan
// itself. The creation's answer is not read for an ID, so the memberships supply it. A failure
// after the first step still reaches onFailure, although the clan by then exists on the backend.
void ClansService::CreateClan(const std::string& clanName, const std::string& description, const std::string& badgeID,
                              Action<> onSuccess, Failure onFailure) {
    CloudCall call{.Name = "ClanCreated",
                   .Arguments = SuggestedClans::WhereaboutsArguments(),
                   .LoggedDetail = CloudCall::Detail::Text,
                   .DetailLevel = Log::Level::Error};
    // An insert does not replace a key that is already there, so these three must stay distinct
    // from the whereabouts keys: continentCode, countryCode and language.
    call.Arguments.insert({{"clanName", clanName}, {"description", description}, {"badgeID", badgeID}});

    const auto onUnread = [onFailure] {
        Log::Error("Created clan but then failed to get the clan of the founder");
        onFailure(HalvexErrorCode::Unknown);
    };
    // As at start-up: the founder's first group is the clan.
    const auto onMemberships = [=, this](const GroupMemberships& memberships) {
        // There is no front() to read in an empty list, so that counts as a failed read.
        if (memberships.Groups.empty()) return onUnread();
        EnterClan(memberships.Groups.front().Group.Id, onSuccess, {this, onUnread});
    };
    const auto onCreated = [=, this] {
        GetGroupMemberships(EntityKey::Player(ClientPlayerInfo::TitlePlayerID()), {this, onMemberships},
                            {this, onUnread});
    };
    call.Send({this, onCreated}, onFailure);
}

void ClansService::JoinClan(const std::string& clanID, Action<> onSuccess, Failure onFailure) {
    const auto onUnread = [onFailure] {
        Log::Error("Joined clan but then failed to get the clan from the cache");
        onFailure(HalvexErrorCode::Unknown);
    };
    // Captures a copy of clanID, since the caller's string may be gone by the time the backend
    // answers.
    const auto onJoined = [=, this] { EnterClan(clanID, onSuccess, {this, onUnread}); };
    MembershipCall("JoinClan", clanID).Send({this, onJoined}, onFailure);
}

void ClansService::EnterClan(const std::string& clanID, Action<> onSuccess, Failure onUnread) {
    const auto onClan = [this, onSuccess](const SharedClan& clan) {
        // The player's clan is set before onSuccess runs, so the caller can rely on it there.
        SetClanForLocalPlayer(clan);
        onSuccess();
    };
    _clanCache.GetClanFromCache(clanID, {this, onClan}, std::move(onUnread));
}

void ClansService::LeaveClan(Action<> onSuccess, Failure onFailure) {
    const SharedClan clan = LocalPlayer().HalvexClan();
    // Refused without a call, because there is no clan ID to send.
    if (!clan) return onFailure({HalvexErrorCode::Unknown, "The player is not in a clan"});

    const auto onLeft = [onSuccess] {
        // Waits for the backend's agreement, so a failed call leaves the player's clan in place.
        LocalPlayer().LeftClan();
        onSuccess();
    };
    MembershipCall("LeaveClan", clan->ClanID()).Send({this, onLeft}, std::move(onFailure));
}

void ClansService::SetClanForLocalPlayer(const SharedClan& clan) {
    LocalPlayer().SetClan(clan);
    // Follows SetClan, so that the channels are refreshed with the new clan already in place.
    Service<MessagingService>::Get()->RefreshChannels();
}

void ClansService::GetGroupMemberships(const EntityKey& entity, Action<const GroupMemberships&> onComplete,
                                       Failure onFailure) {
    SendToBackend(Api::GetGroupMemberships{entity}, std::move(onComplete), LogReport(std::move(onFailure)));
}

void ClansService::AddMemberToClan(const std::string& clanID, Action<> onComplete, Failure onFailure) {
    const auto onAdded = [clanID, onComplete] {
        Log::Error("Joined clan success = {0}", clanID);
        onComplete();
    };
    SendToBackend(Api::AddGroupMember{EntityKey::Group(clanID), EntityKey::Player(ClientPlayerInfo::TitlePlayerID())},
                  {this, onAdded}, LogReport(std::move(onFailure)));
}

void ClansService::ApplyToClan(const std::string& clanID, Action<> onComplete, Failure onFailure) {
    const auto onApplied = [clanID, onComplete] {
        Log::Info("Applied to clan = {0}", clanID);
        onComplete();
    };
    SendToBackend(Api::ApplyToGroup{EntityKey::Group(clanID)}, {this, onApplied}, LogReport(std::move(onFailure)));
}

void ClansService::GetClanGroupData(const std::string& clanID, Action<const SharedGroupData&> onComplete,
                                    Failure onFailure) {
    const auto onData = [onComplete](const SharedGroupData& data) {
        Log::Info("Got clan result, members = {0}", data.Members.size());
        onComplete(data);
    };
    SendToBackend(Api::GetSharedGroupData{.GroupId = clanID, .IncludeMembers = true}, {this, onData},
                  LogReport(std::move(onFailure)));
}

}  // namespace Halvex
