/*
 * Sends blocking HTTP requests and turns the answers into JSON or exceptions. Send posts through
 * Post, which adds the ticket, and ReplyOf reduces the library's result to a status and a body. A
 * request without an answer becomes status 0 there, and Send throws it as an ApiError, like a
 * refusal.
 */
#include "client/ApiClient.h"

#include <csignal>

#include <fmt/format.h>
#include <httplib.h>

namespace Halvex {
namespace {

constexpr std::chrono::seconds Patience{120};

ApiClient::Reply ReplyOf(const httplib::Result& result) {
    return result ? ApiClient::Reply{result->status, result->body} : ApiClient::Reply();
}

}  // namespace

ApiError::ApiError(const Api::Refusal& refusal)
    : std::runtime_error(fmt::format("{}: {}", EnumName(refusal.ErrorCode), refusal.ErrorMessage)),
      Code(refusal.ErrorCode) {}

ApiClient::ApiClient(const std::string& serverUrl, std::string ticket)
    : Ticket(std::move(ticket)), _serverUrl(serverUrl), _http(std::make_unique<httplib::Client>(serverUrl)) {
    // Writing to a server that has just died must fail the request, and not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    _http->set_tcp_nodelay(true);
    _http->set_decompress(false);
    _http->set_read_timeout(Patience);
    _http->set_write_timeout(Patience);
}

ApiClient::ApiClient(ApiClient&&) noexcept = default;
// Defined here because the header only declares httplib::Client, and unique_ptr needs the whole
// type to delete it.
ApiClient::~ApiClient() = default;

ApiClient::Reply ApiClient::Post(const std::string& path, const std::string& body) {
    httplib::Headers headers;
    // Read anew for each post, so a ticket stored after logging in counts from the next request
    // on.
    if (!Ticket.empty()) headers.emplace("Authorization", "Bearer " + Ticket);
    return ReplyOf(_http->Post(path, headers, body, "application/json"));
}

ApiClient::Reply ApiClient::Get(std::string_view address) {
    if (address.starts_with(_serverUrl)) address.remove_prefix(_serverUrl.size());
    return ReplyOf(_http->Get(std::string(address)));
}

void ApiClient::KeepConnected() {
    _http->set_keep_alive(true);
}

Json ApiClient::Send(std::string_view operation, const Json& body) {
    const Reply reply = Post(fmt::format("{}{}", Api::OperationPath, operation), body.Compact());
    // Has to come before the next check: without an answer there is no refusal in the body to
    // parse.
    if (reply.Status == 0) throw ApiError({BackendErrorCode::ConnectionError, "The server did not answer."});
    if (reply.Status != 200) throw ApiError(ParseRecord<Api::Refusal>(reply.Body));
    return Json::Parse(reply.Body);
}

}  // namespace Halvex
