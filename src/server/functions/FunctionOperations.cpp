/*
 * Runs a game function by the name that a request gives. The name is looked up in a table, the
 * entity is checked and the event recorded if the request has them, and the function then runs
 * inside one transaction. Its result, or the error it threw, is packed into an envelope. A refusal
 * before that point, such as for an unknown name, leaves as an exception instead.
 */
#include <algorithm>

#include "server/account/PlayerEvents.h"
#include "server/account/Players.h"
#include "server/core/Router.h"
#include "server/functions/CloudFunctions.h"
#include "shared/DeserializedHalvexMessage.h"
#include "shared/SharedGameConsts.h"

namespace Halvex::Server {
namespace {

using namespace CloudFunctions;

struct NamedFunction {
    std::string_view Name;
    Function* Run;
};

// The names are matched exactly, case included. A function without a row here is answered with
// NotFound, even if it is declared in the header.
constexpr NamedFunction Functions[] = {
    {"NewPlayerInitialize", NewPlayerInitialize},
    {"UpdateDisplayName", UpdateDisplayName},
    {"UpdateAvatarURL", UpdateAvatarURL},
    {"DeleteAccount", DeleteAccount},
    {"SendFriendRequest", SendFriendRequest},
    {"AcceptFriendRequest", AcceptFriendRequest},
    {"RejectFriendRequest", RejectFriendRequest},
    {"RetractFriendRequest", RetractFriendRequest},
    {"RemoveFriend", RemoveFriend},
    {"BlockPlayer", BlockPlayer},
    {"AddTwoFriendsOnReferral", AddTwoFriendsOnReferral},
    {"ClaimReferalReward", ClaimReferalReward},
    {"ClanCreated", ClanCreated},
    {"JoinClan", JoinClan},
    {"LeaveClan", LeaveClan},
    {"GetSuggestedClans", GetSuggestedClans},
    {"MailClaimGift", MailClaimGift},
    {"StartNewAvailableDailyRewardEvent", StartNewAvailableDailyRewardEvent},
    {"UpgradeContainer", UpgradeContainer},
    {"GrantDefaultEquipment", GrantDefaultEquipment},
    {"CheckRewardClaimState", CheckRewardClaimState},
};

// The function's changes are committed only when it returns. If it throws, `Commit` is skipped and
// the transaction ends without it, which is why functions may check a rule after they have written
// something.
Result RunAsOneChange(Call& call, Function& function, const Arguments& arguments) {
    const std::string version = arguments["titleDataVersion"];
    // A request that names no version passes; one that names another version is refused before the
    // transaction opens.
    Require(version.empty() || version == SharedGameConsts::TITLE_DATA_VERSION, BackendErrorCode::InvalidParams,
            "There is no title data of that version.");

    Transaction transaction(call.Db);
    Result result = function(call, arguments);
    transaction.Commit();
    return result;
}

// A rule of the game and a refusal of the backend fill different code fields: a request to
// befriend oneself sets only `HalvexErrorCode`, a missing friend request only `BackendErrorCode`.
// Exceptions of other types pass through.
DeserializedHalvexMessage EnvelopeOf(Call& call, Function& function, const Arguments& arguments) {
    DeserializedHalvexMessage envelope{.HalvexErrorCode = std::nullopt, .BackendErrorCode = std::nullopt};
    try {
        const Result result = RunAsOneChange(call, function, arguments);
        envelope.Success = true;
        envelope.Data = result.Data;
        envelope.HardCurrencyAwarded = result.HardCurrencyAwarded;
    } catch (const RuleBroken& broken) {
        envelope.HalvexErrorCode = static_cast<int>(broken.Code);
        envelope.ErrorMessage = broken.what();
    } catch (const Refused& refusal) {
        envelope.BackendErrorCode = static_cast<int>(refusal.Code);
        envelope.ErrorMessage = refusal.what();
    }
    return envelope;
}

Api::FunctionOutcome ExecuteFunction(Call& call, const Api::ExecuteFunction& request) {
    const auto function = std::ranges::find(Functions, request.Name, &NamedFunction::Name);
    Require(function != std::end(Functions), BackendErrorCode::NotFound, "There is no such function.");
    if (request.Entity) Players::RequireCaller(call, *request.Entity);
    // Beforehand, because the function may delete the player.
    if (request.RecordEvent) PlayerEvents::Record(call, "function_executed", Json::Object({{"name", request.Name}}));

    // `Arguments` keeps a reference to the request's map, which outlives this call.
    const DeserializedHalvexMessage envelope = EnvelopeOf(call, *function->Run, Arguments(request.Arguments));
    // The time is counted from `call.Now`, not from the start of the function.
    return {.FunctionName = request.Name,
            .Result = ToJson(envelope),
            .Milliseconds = static_cast<int>(Whole<std::chrono::milliseconds>(DateTime::SystemNow() - call.Now))};
}

}  // namespace

void AddFunctionOperations(Router& router) {
    router.Add(ExecuteFunction);
}

}  // namespace Halvex::Server
