/*
 * Answers requests about account records: the caller's combined info, the account info of a
 * player, and a change of the caller's display name. Each handler takes the caller from the Call
 * and leaves reading the records to Players and PlayerRecords.
 */
#include "server/account/PlayerRecords.h"
#include "server/account/Players.h"
#include "server/core/Router.h"
#include "shared/api/AccountApi.h"

namespace Halvex::Server {
namespace {

// Room for a device's name, which the game sets until the player has a name of their own.
constexpr int MaxTitleNameLength = 64;

CombinedInfo GetCombinedInfo(Call& call, const Api::GetCombinedInfo& request) {
    // The id is optional; when given, it must be the caller's own.
    Require(request.MasterPlayerId.empty() || request.MasterPlayerId == call.Caller.MasterId,
            BackendErrorCode::NotAllowed, "Players read their own records alone.");
    return PlayerRecords::Combined(call, request.Info);
}

// A master id wins over a name, and a request with neither means the caller.
Player AskedFor(Call& call, const Api::GetAccountInfo& request) {
    if (!request.MasterPlayerId.empty()) return Players::Get(call, request.MasterPlayerId);
    if (request.TitleDisplayName.empty()) return call.Caller;

    // Names are not unique: the oldest account answers to one.
    const auto oldest = call.Db.Text("SELECT id FROM players WHERE title_name = ? ORDER BY created LIMIT 1",
                                     {request.TitleDisplayName});
    return Players::Get(call, oldest.value_or(""));
}

AccountInfo GetAccountInfo(Call& call, const Api::GetAccountInfo& request) {
    // Any player can be asked for, but AccountOf adds the linked identities only when that player
    // is the caller.
    return Players::AccountOf(call, AskedFor(call, request));
}

Api::TitleDisplayName SetTitleDisplayName(Call& call, const Api::SetTitleDisplayName& request) {
    RequireName("name", request.DisplayName, 1, MaxTitleNameLength);
    call.Db.Run("UPDATE players SET title_name = ? WHERE id = ?", {request.DisplayName, call.Caller.MasterId});
    return {request.DisplayName};
}

}  // namespace

void AddAccountOperations(Router& router) {
    router.Add(GetCombinedInfo, GetAccountInfo, SetTitleDisplayName);
}

}  // namespace Halvex::Server
