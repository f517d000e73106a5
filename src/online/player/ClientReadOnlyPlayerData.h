#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Ref.h"
#include "shared/player/ReadOnlyPlayerData.h"

namespace Halvex {

/// Holds the latest copy of the record that the backend keeps on the player. A refresh replaces all that is in it, so
/// nobody may keep a pointer into its lists.
class ClientReadOnlyPlayerData : public Owner {
public:
    /// Throws until it is loaded.
    ReadOnlyPlayerData& Data() { return _data.value(); }

    /// False when it had to start from the default record.
    bool LoadDataFromStorage();
    void SaveLocally();

    /// Read-only user data without the record is a new player's, and resets this copy.
    void RefreshUsingRemoteData(const std::map<std::string, std::string>& userReadOnlyData);
    /// False for a damaged record, which replaces nothing.
    bool RefreshFromJSON(std::string_view json);
    void UpdateClaimedMailGifts(std::set<std::string> claimedMailGifts);

private:
    void Replace(ReadOnlyPlayerData data);

    std::optional<ReadOnlyPlayerData> _data;
};

}  // namespace Halvex
