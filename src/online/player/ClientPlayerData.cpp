/*
 * Reads the player's record from the preferences or from the backend's user data, and stores it as
 * JSON under one key.
 */
#include "online/player/ClientPlayerData.h"

#include "online/player/StoredRecord.h"

namespace Halvex {
namespace {

constexpr char StorageKey[] = "data";

}  // namespace

void ClientPlayerData::LoadDataFromStorage() {
    _data = LoadStoredRecord<PlayerData>(StorageKey);
    if (_data) return;
    Log::Info("No playerdata found in storage");
    _data.emplace();
    Save();
}

void ClientPlayerData::Save() {
    if (!_data) return;
    // Stamped at each save, so a record taken from the backend also carries this build's version
    // once stored.
    _data->TitleDataVersion = SharedGameConsts::TITLE_DATA_VERSION;
    StoreRecord(StorageKey, *_data);
}

void ClientPlayerData::RefreshUsingRemoteData(const std::map<std::string, std::string>& userData) {
    const auto entry = userData.find(SharedGameConsts::PLAYER_DATA_KEY);
    // An absent or empty entry leaves both the held and the stored record alone, as a damaged one
    // does.
    if (entry == userData.end() || entry->second.empty()) return;
    if (auto remote = TryParseRecord<PlayerData>("PlayerData", entry->second)) {
        _data = std::move(remote);
        Save();
    }
}

}  // namespace Halvex
