/*
 * Reads and writes the JSON records of players and gathers the combined answer that a login or an
 * info request returns. Entity objects can be read for any player, while the writes and the
 * read-only data concern the caller. The game's own records and the server's share the
 * entity_objects table and differ by name.
 */
#include "server/account/PlayerRecords.h"

#include "base/Text.h"
#include "server/account/Players.h"
#include "server/core/GameContent.h"
#include "server/economy/Inventory.h"
#include "server/social/Friendships.h"
#include "shared/api/CombinedInfo.h"
#include "shared/player/ReadOnlyPlayerData.h"

namespace Halvex::Server::PlayerRecords {
namespace {

std::optional<Row> StoredReadOnlyData(Call& call) {
    return call.Db.First("SELECT json FROM read_only_data WHERE player = ?", {call.Caller.MasterId});
}

std::map<std::string, std::string> ReadOnlyUserData(Call& call) {
    std::map<std::string, std::string> data;
    // A key is present only when there is something behind it: a player with no stored data and
    // nobody blocked gets an empty map.
    if (const auto stored = StoredReadOnlyData(call))
        data[SharedGameConsts::READ_ONLY_PLAYER_DATA_KEY] = stored->Text();
    const std::vector<std::string> blocked = Friendships::BlockedByCaller(call);
    // The blocked players travel as one string, so two of them read as "a,b".
    if (!blocked.empty()) data[SharedGameConsts::BLOCKED_PLAYERS_KEY] = Join(blocked, ",");
    return data;
}

}  // namespace

std::map<std::string, std::string> Objects(Call& call, const Player& player) {
    std::map<std::string, std::string> objects;
    for (const Row& row : call.Db.All("SELECT name, json FROM entity_objects WHERE player = ?", {player.MasterId})) {
        objects[row.Text(0)] = row.Text(1);
    }
    return objects;
}

ReadOnlyEntityData ReadOnlyObject(Call& call, const Player& player) {
    const auto row = call.Db.First("SELECT json FROM entity_objects WHERE player = ? AND name = ?",
                                   {player.MasterId, std::string_view(ReadOnlyEntityData::BACKEND_KEY)});
    return row ? ReadOnlyEntityData::FromJson(row->Text()) : ReadOnlyEntityData();
}

void SaveObject(Call& call, std::string_view name, std::string_view json) {
    // Replaces the whole object, so a change to one field has to start from the stored record, as
    // ShowLevelInProfile does.
    call.Db.Run("REPLACE INTO entity_objects VALUES (?, ?, ?)", {call.Caller.MasterId, name, json});
}

// Takes its own copy to stamp, so the caller's object keeps its old LastUpdated.
void SaveReadOnlyObject(Call& call, ReadOnlyEntityData data) {
    data.LastUpdated = call.Now;
    SaveObject(call, ReadOnlyEntityData::BACKEND_KEY, data.ToJson());
}

ReadOnlyPlayerData ReadOnlyData(Call& call) {
    const auto stored = StoredReadOnlyData(call);
    return stored ? ParseRecord<ReadOnlyPlayerData>(stored->Text()) : ReadOnlyPlayerData();
}

// Takes a reference, so the version that is stamped here shows in the caller's record too.
void SaveReadOnlyData(Call& call, ReadOnlyPlayerData& data) {
    data.TitleDataVersion = SharedGameConsts::TITLE_DATA_VERSION;
    call.Db.Run("REPLACE INTO read_only_data VALUES (?, ?)", {call.Caller.MasterId, ToJson(data).Compact()});
}

// The user data stays empty: it is the game's to write, and the game keeps it on the device.
CombinedInfo Combined(Call& call, const CombinedInfoParams& wanted) {
    CombinedInfo info;
    if (wanted.Account) info.Account = Players::AccountOf(call, call.Caller);
    // Profile both asks for the profile and carries the choice of its fields, hence the
    // dereference.
    if (wanted.Profile) info.Profile = Players::ProfileOf(call, call.Caller, *wanted.Profile);
    if (wanted.TitleData) info.TitleData = call.Content.TitleDataTexts;
    if (wanted.ReadOnlyUserData) info.ReadOnlyUserData = ReadOnlyUserData(call);
    if (wanted.Inventory) info.Inventory = Inventory::Items(call);
    if (wanted.Currencies) info.Currencies = Inventory::Balances(call);
    return info;
}

}  // namespace Halvex::Server::PlayerRecords
