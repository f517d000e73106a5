/*
 * Fills the table of operations once, as each service adds its handlers, and afterwards only looks
 * names up in it.
 */
#include "server/core/Router.h"

namespace Halvex::Server {

Router::Router() {
    // Add emplaces into a map, so of two handlers for one operation name the first added would
    // stay.
    AddLoginOperations(*this);
    AddAccountOperations(*this);
    AddEntityOperations(*this);
    AddActivityOperations(*this);
    AddContentOperations(*this);
    AddEconomyOperations(*this);
    AddFriendOperations(*this);
    AddGroupOperations(*this);
    AddFunctionOperations(*this);
    AddRealtimeOperations(*this);
    AddReferralOperations(*this);
    AddRoomOperations(*this);
    AddTestIdentityOperations(*this);
}

const Router::Route& Router::Find(std::string_view operation) const {
    const auto route = _routes.find(operation);
    Require(route != _routes.end(), BackendErrorCode::NotFound, "There is no such operation.");
    return route->second;
}

}  // namespace Halvex::Server
