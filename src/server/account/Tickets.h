#pragma once

#include <string>
#include <string_view>

#include "server/core/Call.h"

/// What a login hands out, and every later request shows.
namespace Halvex::Server::Tickets {

/// A new ticket for the caller.
std::string Issue(Call& call);
/// Makes the ticket's holder the caller, or refuses.
void Admit(Call& call, std::string_view ticketHash);

}  // namespace Halvex::Server::Tickets
