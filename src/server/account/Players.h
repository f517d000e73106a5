#pragma once

#include <optional>
#include <string_view>

#include "server/core/Call.h"
#include "shared/api/AccountRecords.h"
#include "shared/api/EntityRecords.h"

/// The accounts.
namespace Halvex::Server::Players {

Player Create(Call& call);

/// Refuses an id that nobody has.
Player Get(Call& call, std::string_view masterId);
std::optional<Player> Find(Call& call, const EntityKey& entity);
/// Refuses an entity that is not the caller.
void RequireCaller(const Call& call, const EntityKey& entity);

AccountInfo AccountOf(Call& call, const Player& player);
ProfileModel ProfileOf(Call& call, const Player& player, const ProfileFields& wanted);

}  // namespace Halvex::Server::Players
