#pragma once

#include <string>

#include "base/JsonRecord.h"

namespace Halvex::inline ClientServerShared {

/// One clan of those that "GetSuggestedClans" answers with.
struct ClanResultDTO {
    std::string ID;
    std::string ClanId;
    std::string Name;
    std::string Description;
    std::string BadgeID;
    std::string MemberCount;
    HALVEX_JSON_FIELDS(ID, ClanId, Name, Description, BadgeID, MemberCount)
};

/// The longest texts that "ClanCreated" takes.
inline constexpr int MaxClanNameLength = 30;
inline constexpr int MaxClanDescriptionLength = 200;

}  // namespace Halvex::inline ClientServerShared
