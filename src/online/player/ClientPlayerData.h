#pragma once

#include <map>
#include <optional>
#include <string>

#include "shared/player/PlayerData.h"

namespace Halvex {

/// Holds the player's own record. Callers change it in place, and then save.
class ClientPlayerData {
public:
    /// Throws until it is loaded.
    PlayerData& Data() { return _data.value(); }

    void LoadDataFromStorage();
    void Save();
    /// Takes the backend's copy, if its user data holds one.
    void RefreshUsingRemoteData(const std::map<std::string, std::string>& userData);

private:
    std::optional<PlayerData> _data;
};

}  // namespace Halvex
