#pragma once

#include "base/FolderLock.h"
#include "server/core/GameContent.h"
#include "server/core/Router.h"
#include "server/http/HttpMessages.h"
#include "server/realtime/WaitingPolls.h"
#include "server/store/DatabaseThread.h"

namespace Halvex::Server {

/// The whole server but for its socket. Any number of threads may hand it requests; it serves them one after another,
/// each in a transaction of its own, so no handler ever sees another's work half done.
class Dispatcher {
public:
    explicit Dispatcher(Deployment deployment);

    /// Never throws. Blocks for as long as a poll asks it to.
    HttpResponse Handle(const HttpRequest& request);
    /// Answers the polls that are waiting, and lets no other wait.
    void StopWaiting();

private:
    HttpResponse Dispatch(const HttpRequest& request);
    Json Serve(const Router::Route& route, const std::string& ticketHash, const Json& body);

    const Deployment _deployment;
    const FolderLock _lock;
    const GameContent _content;
    const Router _router;

    WaitingPolls _polls;
    DatabaseThread _database;
};

}  // namespace Halvex::Server
