/*
 * Sends the backend's requests one at a time and hands each answer to its caller. Post puts a
 * request in the queue, SendNext sends the front one if no answer is awaited, and OnAnswer removes
 * it, settles it and sends the next. SendUnqueued goes past the queue but uses the same ticket.
 */
#include "hosted/backend/ServerConnection.h"

#include "shared/api/AccountApi.h"

namespace Halvex {
namespace {

constexpr float RequestTimeoutSeconds = 10;

// The answers to these operations carry a ticket. Accept takes up a session only for an operation
// listed here.
bool IsLogin(std::string_view operation) {
    return operation == Api::LoginWithDevice::Operation || operation == Api::LoginWithFacebook::Operation ||
           operation == Api::LoginWithGoogle::Operation;
}

// A body that reads as a refusal gives the server's own code and message. Anything else, such as
// an empty body after a time-out, counts as a connection error with the web client's text.
BackendError ErrorOf(const std::string& operation, const WebResponse& response) {
    try {
        const auto refusal = ParseRecord<Api::Refusal>(response.Body);
        return {refusal.ErrorCode, refusal.ErrorMessage, operation};
    } catch (const JsonError&) {
        return {BackendErrorCode::ConnectionError, response.Error, operation};
    }
}

}  // namespace

ServerConnection::ServerConnection(WebClient& web, std::string serverUrl)
    : _web(web), _serverUrl(std::move(serverUrl)) {
    if (_serverUrl.ends_with('/')) _serverUrl.pop_back();
}

void ServerConnection::ForgetCredentials() {
    _ticket.clear();
    _entity = {};
}

void ServerConnection::SendUnqueued(std::string_view operation, const Json& body, float timeoutSeconds,
                                    Action<const WebResponse&> onAnswer) {
    // The ticket is read at sending, not at Post, so a request queued behind a login goes out with
    // the ticket that login brought.
    _web.Send({.Url = fmt::format("{}{}{}", _serverUrl, Api::OperationPath, operation),
               .JsonBody = body.Compact(),
               .Ticket = _ticket,
               .TimeoutSeconds = timeoutSeconds},
              std::move(onAnswer));
}

void ServerConnection::Post(std::string_view operation, const Json& body, AnswerReader read,
                            Action<const BackendError&> onFailure) {
    _queue.push_back({std::string(operation), body, std::move(read), std::move(onFailure)});
    SendNext();
}

void ServerConnection::SendNext() {
    if (_awaitingAnswer || _queue.empty()) return;
    _awaitingAnswer = true;
    SendUnqueued(_queue.front().Operation, _queue.front().Body, RequestTimeoutSeconds,
                 {this, &ServerConnection::OnAnswer});
}

// The count is taken before any callback runs. If three requests are queued at a time-out and a
// callback posts a fourth, three fail and the fourth is sent afterwards.
void ServerConnection::OnAnswer(const WebResponse& response) {
    // Behind a silent server the whole queue fails together, or the last in line would wait for every time-out in turn.
    for (size_t count = response.TimedOut ? _queue.size() : 1; count > 0; --count) {
        // Taken off the queue before its callback runs, as the callback may post and so change the
        // queue.
        const Queued request = std::move(_queue.front());
        _queue.pop_front();
        if (response.Succeeded()) {
            Accept(request, response.Body);
        } else {
            const BackendError error = ErrorOf(request.Operation, response);
            // Done before the callback, which then already finds IsLoggedIn false.
            if (error.Code == BackendErrorCode::NotLoggedIn) ForgetCredentials();
            request.OnFailure(error);
        }
    }
    // Cleared only after the callbacks, so that a Post from one of them just joins the queue and
    // SendNext below sends a single request.
    _awaitingAnswer = false;
    SendNext();
}

void ServerConnection::Accept(const Queued& request, const std::string& body) {
    try {
        const Json answer = Json::Parse(body);
        if (!answer.IsObject()) throw JsonError("expected an object");
        if (IsLogin(request.Operation)) {
            // Throws before the session is touched, so an unreadable login leaves the former
            // ticket and entity in place. A readable one sets both before Read runs the caller's
            // callback.
            const auto login = FromJson<Api::Login>(answer);
            _ticket = login.Ticket;
            _entity = EntityKey::Player(login.TitlePlayerId);
        }
        request.Read(answer);
    } catch (const JsonError& error) {
        request.OnFailure(
            {BackendErrorCode::ConnectionError, fmt::format("Unreadable answer: {}", error.what()), request.Operation});
    }
}

}  // namespace Halvex
