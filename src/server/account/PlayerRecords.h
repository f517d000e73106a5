#pragma once

#include <map>
#include <string>
#include <string_view>

#include "server/core/Call.h"
#include "shared/player/EntityData.h"

namespace Halvex::inline ClientServerShared {
struct CombinedInfo;
struct CombinedInfoParams;
struct ReadOnlyPlayerData;
}  // namespace Halvex::inline ClientServerShared

/// The JSON records that are kept for each player. One that was never written reads as a new record.
namespace Halvex::Server::PlayerRecords {

std::map<std::string, std::string> Objects(Call& call, const Player& player);
ReadOnlyEntityData ReadOnlyObject(Call& call, const Player& player);

// The rest are the caller's.
void SaveObject(Call& call, std::string_view name, std::string_view json);
void SaveReadOnlyObject(Call& call, ReadOnlyEntityData data);

ReadOnlyPlayerData ReadOnlyData(Call& call);
void SaveReadOnlyData(Call& call, ReadOnlyPlayerData& data);

CombinedInfo Combined(Call& call, const CombinedInfoParams& wanted);

}  // namespace Halvex::Server::PlayerRecords
