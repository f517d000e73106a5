#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/core/Call.h"
#include "shared/HalvexErrorCode.h"

/// The game's own functions on the backend. One that throws `RuleBroken` or `Refused` has changed nothing, and answers
/// with an envelope that holds the error.
namespace Halvex::Server::CloudFunctions {

/// A function's arguments by name. One that was not sent reads as empty.
class Arguments {
public:
    explicit Arguments(const std::map<std::string, std::string>& values) : _values(values) {}

    std::string operator[](const std::string& name) const;
    /// The master id of the player whom the function acts on.
    std::string OtherPlayer() const { return (*this)["friendBackendId"]; }

private:
    const std::map<std::string, std::string>& _values;
};

/// What a function that succeeded puts into its envelope.
struct Result {
    std::optional<std::string> Data;
    int HardCurrencyAwarded = 0;
};

/// A refusal for one of the game's own reasons.
class RuleBroken : public std::runtime_error {
public:
    explicit RuleBroken(HalvexErrorCode code) : std::runtime_error(EnumName(code)), Code(code) {}

    HalvexErrorCode Code;
};

void RequireRule(bool condition, HalvexErrorCode otherwise);

using Function = Result(Call& call, const Arguments& arguments);

// AccountFunctions.cpp
Function NewPlayerInitialize, UpdateDisplayName, UpdateAvatarURL, DeleteAccount;
// FriendFunctions.cpp
Function SendFriendRequest, AcceptFriendRequest, RejectFriendRequest, RetractFriendRequest, RemoveFriend, BlockPlayer,
    AddTwoFriendsOnReferral, ClaimReferalReward;
// ClanFunctions.cpp
Function ClanCreated, JoinClan, LeaveClan, GetSuggestedClans;
// RewardFunctions.cpp
Function MailClaimGift, StartNewAvailableDailyRewardEvent, UpgradeContainer, GrantDefaultEquipment,
    CheckRewardClaimState;

}  // namespace Halvex::Server::CloudFunctions
