#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/core/Call.h"

/// How the caller stands with other players, who are named by their master ids.
namespace Halvex::Server::Friendships {

enum class Standing { None, Friends, RequestSent, RequestReceived };

Standing With(Call& call, std::string_view other);
/// Changes both players' lists.
void Set(Call& call, std::string_view other, Standing standing);
/// The master id of everyone on the caller's list, requests included.
std::vector<std::string> Listed(Call& call);
bool HasFullList(Call& call, std::string_view player);

/// After the caller has ended a friendship, until the removal is announced.
void KeepRemoval(Call& call, std::string_view other);
/// Whether the caller is friends with the player, or was until a removal that has not been announced yet, which this
/// announces.
bool AnnounceRemoval(Call& call, std::string_view other);

/// Also ends the friendship. False when the player was blocked already.
bool Block(Call& call, std::string_view other);
/// Whichever of the two blocked the other.
bool IsBlocked(Call& call, std::string_view other);
std::vector<std::string> BlockedByCaller(Call& call);

}  // namespace Halvex::Server::Friendships
