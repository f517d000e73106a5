/*
 * Swaps the held copy of the read-only record as a whole and stores it at once, whether it comes
 * from the backend or from the defaults. Replace is the common path for both. Daily reward events
 * are the one part that a refresh from user data can carry over from the old copy.
 */
#include "online/player/ClientReadOnlyPlayerData.h"

#include "online/player/StoredRecord.h"

namespace Halvex {
namespace {

constexpr char StorageKey[] = "readOnlyData";

}  // namespace

bool ClientReadOnlyPlayerData::LoadDataFromStorage() {
    _data = LoadStoredRecord<ReadOnlyPlayerData>(StorageKey);
    if (_data) return true;
    Log::Info("No readonly playerdata found in storage");
    // This also stores the default record, so the next load finds one and returns true.
    Replace({});
    return false;
}

void ClientReadOnlyPlayerData::SaveLocally() {
    if (!_data) return Log::Error("We cant save the ReadOnlyPlayerData data as it is null");
    _data->TitleDataVersion = SharedGameConsts::TITLE_DATA_VERSION;
    StoreRecord(StorageKey, *_data);
}

void ClientReadOnlyPlayerData::RefreshUsingRemoteData(const std::map<std::string, std::string>& userReadOnlyData) {
    using SharedGameConsts::READ_ONLY_PLAYER_DATA_KEY;
    // No key resets the copy, an empty text changes nothing, and any other text is parsed. That
    // last case needs a loaded record, as Data() throws without one.
    const auto entry = userReadOnlyData.find(READ_ONLY_PLAYER_DATA_KEY);
    if (entry == userReadOnlyData.end()) {
        Log::Info("No ReadOnlyPlayerData with key {} was found, probably a new player", READ_ONLY_PLAYER_DATA_KEY);
        Replace({});
    } else if (!entry->second.empty()) {
        // Events that were started on this device are unknown to the backend. Forgetting them at each login would
        // reset the streak, and let every day be claimed again.
        std::vector<PlayerDataDailyRewardEvent> localEvents = Data().DailyRewardEvents;
        // Two local events survive if the parsed record has none; if it brings one of its own,
        // that one stands and the two are dropped.
        if (!RefreshFromJSON(entry->second) || !_data->DailyRewardEvents.empty()) return;
        _data->DailyRewardEvents = std::move(localEvents);
        // RefreshFromJSON has already stored the record without the local events, hence the second
        // save.
        SaveLocally();
    }
}

bool ClientReadOnlyPlayerData::RefreshFromJSON(std::string_view json) {
    auto remote = TryParseRecord<ReadOnlyPlayerData>("ReadOnlyPlayerData", json);
    // Moving the content out leaves the optional engaged, so has_value() below still tells whether
    // the text parsed.
    if (remote) Replace(std::move(*remote));
    return remote.has_value();
}

void ClientReadOnlyPlayerData::UpdateClaimedMailGifts(std::set<std::string> claimedMailGifts) {
    Data().ClaimedMailGifts = std::move(claimedMailGifts);
    SaveLocally();
}

void ClientReadOnlyPlayerData::Replace(ReadOnlyPlayerData data) {
    _data = std::move(data);
    SaveLocally();
}

}  // namespace Halvex
