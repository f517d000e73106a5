#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/JsonRecord.h"
#include "shared/titledata/HTDFeatures.h"
#include "shared/titledata/HTDMail.h"

namespace Halvex::inline ClientServerShared {

/// One content file that the game downloads and keeps.
struct HTDFiles {
    std::string FileName;
    std::string FileVersion;
    /// With its dot.
    std::string FileExtension;
    HALVEX_JSON_FIELDS(FileName, FileVersion, FileExtension)
};

struct TDGameData {
    std::vector<ClientServerShared::HTDFiles> HTDFiles;
    HALVEX_JSON_FIELDS(HTDFiles)
};

/// What every player starts with, as catalog item ids.
struct HTDEquipment {
    std::vector<std::string> DefaultItems;
    std::string DefaultEquipedCharacter;
    std::vector<std::string> DefaultEquipedItems;
    HALVEX_JSON_FIELDS(DefaultItems, DefaultEquipedCharacter, DefaultEquipedItems)
};

/// A row of days with one reward each.
struct HTDDailyRewardEvent {
    std::string Name;
    std::string ID;
    DateTime ValidFromUTC;
    DateTime ValidUntilUTC;
    std::vector<TitleDataReward> Days;
    HALVEX_JSON_FIELDS(Name, ID, ValidFromUTC, ValidUntilUTC, Days)
};

/// The game's remote configuration. A built-in copy is in force until the backend's replaces it.
struct HalvexTitleData {
    /// Throws `JsonError`.
    static HalvexTitleData CreateFromJson(std::string_view text);
    /// The copy that ships in assets/title-data.json.
    static HalvexTitleData LoadBuiltIn();
    std::string ConvertToJson() const;

    std::string CatalogVersion;
    DateTime LastUpdatedTime = DateTime::SystemNow();
    HTDFeatures Features;
    TDGameData GameData;
    HTDEquipment Equipment;
    HTDMail Mail;
    std::vector<HTDDailyRewardEvent> DailyRewardEvents;
    HALVEX_JSON_FIELDS(CatalogVersion, LastUpdatedTime, Features, GameData, Equipment, Mail, DailyRewardEvents)
};

}  // namespace Halvex::inline ClientServerShared
