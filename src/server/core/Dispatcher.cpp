/*
 * Carries an HTTP request through to its answer. What is not a POST goes to the public files; a
 * POST is checked, matched to a route, parsed, and served inside a database transaction. A handler
 * that asks for patience has its call registered as a waiting poll and served again on news.
 * Refusals are thrown from any depth and become responses in Handle.
 */
#include "server/core/Dispatcher.h"

#include "base/Log.h"
#include "server/account/Tickets.h"
#include "server/core/Secrets.h"
#include "server/standins/PublicFiles.h"
#include "server/store/Schema.h"

namespace Halvex::Server {
namespace {

// The content folder lies inside the data folder, so this makes both. It runs while the first
// member is initialised, before the lock and the database need the folder.
Deployment WithFolders(Deployment deployment) {
    std::filesystem::create_directories(deployment.ContentFolder());
    return deployment;
}

// Another scheme, or no header, yields an empty ticket. That alone refuses nothing: only a route
// that needs a ticket has Admit look it up.
std::string_view TicketOf(const HttpRequest& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string_view header = request.Authorization;
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : std::string_view();
}

}  // namespace

Dispatcher::Dispatcher(Deployment deployment)
    : _deployment(WithFolders(std::move(deployment))),
      _lock(_deployment.DataFolder, "server"),
      _content(_deployment),
      _database(_deployment.DatabaseFile(), Schema) {}

HttpResponse Dispatcher::Handle(const HttpRequest& request) {
    try {
        return Dispatch(request);
    } catch (const Refused& refusal) {
        // Refused is itself a std::exception, so it has to be caught before the general case,
        // which would log it and answer with a server fault.
        return HttpResponse::Of(refusal);
    } catch (const JsonError& error) {
        return HttpResponse::Of(Refused(BackendErrorCode::InvalidParams, error.what()));
    } catch (const std::exception& error) {
        Log::Exception(error);
        return HttpResponse::Of(Refused(BackendErrorCode::ServerFault, "The server could not do that."));
    }
}

void Dispatcher::StopWaiting() {
    _polls.Close();
}

HttpResponse Dispatcher::Dispatch(const HttpRequest& request) {
    if (!request.IsPost) return PublicFiles::Get(_deployment, request.Path);

    // The size is checked before parsing, so an oversized body costs no parser work.
    Require(request.Body.size() <= Api::MaxRequestBytes, BackendErrorCode::RequestTooLarge, "The body is too large.");
    Require(request.Path.starts_with(Api::OperationPath), BackendErrorCode::NotFound, "There is no such address.");
    const Router::Route& route = _router.Find(std::string_view(request.Path).substr(Api::OperationPath.size()));
    const Json body = Json::Parse(request.Body);
    Require(body.IsObject(), BackendErrorCode::InvalidParams, "The body must be a JSON object.");
    return {.Body = Serve(route, HashOf(TicketOf(request)), body).Compact()};
}

Json Dispatcher::Serve(const Router::Route& route, const std::string& ticketHash, const Json& body) {
    // Taken once, outside the loop, so that being served anew does not extend the wait. With a
    // patience of 20 seconds and news after 15, a second wait lasts 5 seconds at most.
    const auto arrival = std::chrono::steady_clock::now();
    bool mayWait = true;
    while (true) {
        Json answer;
        std::chrono::seconds patience{0};
        std::optional<WaitingPolls::Wait> wait;
        _database.Transact([&](Database& database) {
            // Each round builds a new call and admits the ticket again, so one that expired during
            // the wait is refused.
            Call call{database, _deployment, _content, DateTime::SystemNow()};
            if (route.NeedsTicket) Tickets::Admit(call, ticketHash);
            call.MayWait = mayWait && _polls.HasRoomFor(call.Caller.MasterId);
            answer = route.Serve(call, body);

            // Both before the next call is served, so that no message falls between a poll's reading and its waiting.
            _polls.Wake(call.ChannelsWithNews);
            patience = call.Patience;
            if (patience.count() > 0) wait.emplace(_polls, call.Caller.MasterId, ticketHash, call.AwaitedChannels);
        });
        if (!wait) return answer;
        // The wait is sat out after the transaction has ended, which leaves the database to other
        // calls, among them the one that brings the news.
        const WaitingPolls::Outcome outcome = wait->ForNews(arrival + patience);
        if (outcome == WaitingPolls::Outcome::Over) return answer;
        // News is served anew. So is a poll that another ticket replaced, but without waiting, which asks for a pause:
        // two games of one player would otherwise take each other's place on and on.
        mayWait = outcome == WaitingPolls::Outcome::News;
    }
}

}  // namespace Halvex::Server
