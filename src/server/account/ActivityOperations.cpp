/*
 * Keeps the caller's statistics and events and reads both back. The statistic named "level" is
 * also copied into the player's read-only object, where other players' lookups find it.
 */
#include "server/account/PlayerEvents.h"
#include "server/account/PlayerRecords.h"
#include "server/core/Router.h"

namespace Halvex::Server {
namespace {

constexpr size_t MaxStatistics = 32;
constexpr int MaxStatisticNameLength = 64;
constexpr std::string_view LevelStatistic = "level";

std::map<std::string, int> StatisticsOfCaller(Call& call) {
    std::map<std::string, int> statistics;
    for (const Row& row : call.Db.All("SELECT name, value FROM statistics WHERE player = ?", {call.Caller.MasterId})) {
        statistics[row.Text(0)] = static_cast<int>(row.Number(1));
    }
    return statistics;
}

void ShowLevelInProfile(Call& call, int level) {
    ReadOnlyEntityData data = PlayerRecords::ReadOnlyObject(call, call.Caller);
    // An unchanged level is not saved, which also leaves the object's LastUpdated alone. Levels
    // below 1 stay a statistic but never reach the profile.
    if (level < 1 || level == data.PlayerLevel) return;
    data.PlayerLevel = level;
    PlayerRecords::SaveReadOnlyObject(call, data);
}

Api::Done UpdateStatistics(Call& call, const Api::UpdateStatistics& request) {
    for (const auto& [name, value] : request.Statistics) {
        RequireLength("statistic's name", name, 1, MaxStatisticNameLength);
        call.Db.Run("REPLACE INTO statistics VALUES (?, ?, ?)", {call.Caller.MasterId, name, value});
        if (name == LevelStatistic) ShowLevelInProfile(call, value);
    }
    // Counted after the writes, because only then are new names merged with the stored ones. A
    // caller with 32 statistics may update one of them, as the count stays 32, but a new name
    // makes it 33 and is refused.
    RequireAtMost("statistics", StatisticsOfCaller(call).size(), MaxStatistics);
    return {};
}

Api::Done RecordPlayerEvent(Call& call, const Api::RecordPlayerEvent& request) {
    RequireFlat("event", request.Body);
    PlayerEvents::Record(call, request.Name, request.Body);
    return {};
}

Api::PlayerActivity GetActivity(Call& call, const Api::GetActivity&) {
    return {StatisticsOfCaller(call), PlayerEvents::Latest(call)};
}

}  // namespace

void AddActivityOperations(Router& router) {
    router.Add(UpdateStatistics, RecordPlayerEvent, GetActivity);
}

}  // namespace Halvex::Server
