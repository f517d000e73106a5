#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shared/api/AccountRecords.h"
#include "shared/economy/ItemInstanceRecord.h"

namespace Halvex::inline ClientServerShared {

/// Which members of a `CombinedInfo` an answer is to fill.
struct CombinedInfoParams {
    bool Account = false;
    std::optional<ProfileFields> Profile;
    bool TitleData = false;
    bool UserData = false;
    bool ReadOnlyUserData = false;
    bool Inventory = false;
    bool Currencies = false;
    HALVEX_WIRE_FIELDS(Account, Profile, TitleData, UserData, ReadOnlyUserData, Inventory, Currencies)
};

/// Everything that the backend holds on a player, in one answer.
struct CombinedInfo {
    std::optional<AccountInfo> Account;
    std::optional<ProfileModel> Profile;
    std::map<std::string, std::string> TitleData;
    std::map<std::string, std::string> UserData;
    std::map<std::string, std::string> ReadOnlyUserData;
    std::vector<ItemInstanceRecord> Inventory;
    /// By "SC" and "HC".
    std::map<std::string, int> Currencies;
    HALVEX_WIRE_FIELDS(Account, Profile, TitleData, UserData, ReadOnlyUserData, Inventory, Currencies)
};

}  // namespace Halvex::inline ClientServerShared
