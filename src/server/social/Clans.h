#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/Call.h"
#include "shared/social/ClanResultDTO.h"

/// Every clan is open to anyone while it has room, and a player is in one at most. Each change is announced in the
/// clan's chat.
namespace Halvex::Server::Clans {

/// Where a clan is at home, or where a player would like one to be.
struct Home {
    std::string Continent;
    std::string Country;
    std::string Language;
};

/// Refuses an id that no clan has.
ClanResultDTO Get(Call& call, std::string_view clanId);
/// The id of the caller's clan.
std::optional<std::string> OfCaller(Call& call);
/// Master ids, in the order of joining.
std::vector<std::string> Members(Call& call, std::string_view clanId);
/// The caller's own, then those with room, nearest first.
std::vector<ClanResultDTO> Suggest(Call& call, const Home& home);

/// Gives the new clan's id. The caller is its first member.
std::string Create(Call& call, const ClanResultDTO& details, const Home& home);
/// Joining one's own clan succeeds, and changes nothing.
void Join(Call& call, std::string_view clanId);
/// A clan ends with its last member.
void Leave(Call& call, std::string_view clanId);

}  // namespace Halvex::Server::Clans
