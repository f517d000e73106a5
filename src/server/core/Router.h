#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/core/Call.h"
#include "shared/api/Operation.h"

namespace Halvex::Server {

/// Every operation by its name.
class Router {
public:
    template <class Request>
    using Handler = typename Request::Answer (*)(Call&, const Request&);

    struct Route {
        bool NeedsTicket = true;
        std::function<Json(Call&, const Json& body)> Serve;
    };

    /// Holds all the operations of all the services.
    Router();

    /// Each handler's request type says which operation it serves.
    template <class... Requests>
    void Add(Handler<Requests>... handlers) {
        (_routes.emplace(Requests::Operation, RouteTo<Requests>(handlers)), ...);
    }

    /// Refuses a name that it does not know.
    const Route& Find(std::string_view operation) const;

private:
    template <class Request>
    static Route RouteTo(Handler<Request> handler) {
        return {Api::NeedsTicket<Request>,
                [handler](Call& call, const Json& body) { return ToJson(handler(call, FromJson<Request>(body))); }};
    }

    std::map<std::string_view, Route> _routes;
};

// Each stands in the file of that name.
void AddLoginOperations(Router& router);
void AddAccountOperations(Router& router);
void AddEntityOperations(Router& router);
void AddActivityOperations(Router& router);
void AddContentOperations(Router& router);
void AddEconomyOperations(Router& router);
void AddFriendOperations(Router& router);
void AddGroupOperations(Router& router);
void AddFunctionOperations(Router& router);
void AddRealtimeOperations(Router& router);
void AddReferralOperations(Router& router);
void AddRoomOperations(Router& router);
void AddTestIdentityOperations(Router& router);

}  // namespace Halvex::Server
