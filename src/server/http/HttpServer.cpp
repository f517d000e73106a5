#include "server/http/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/core/Refusals.h"
#include "server/http/GrowingThreadPool.h"
#include "shared/api/Operation.h"

namespace Halvex::Server {
namespace {

using Outcome = httplib::Server::HandlerResponse;

constexpr char Loopback[] = "127.0.0.1";
// The library waits with select(), which takes no descriptor beyond 1023.
constexpr size_t MaxConnections = 900;
constexpr time_t IdleConnectionSeconds = 2;
constexpr size_t MaxPathLength = 256;
constexpr size_t MaxHeaderBytes = 4096;
// A sender who is cut off in mid-body never reads the refusal, so this much of an oversized body is read and dropped.
constexpr size_t MaxDroppedBytes = 64 * 1024 * 1024;

class ConnectionQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { _pool.Add(std::move(job)); }
    void shutdown() override { _pool.Finish(); }

private:
    GrowingThreadPool _pool{MaxConnections};
};

void Send(const HttpResponse& answer, httplib::Response& response) {
    response.status = answer.Status;
    response.set_content(answer.Body, std::string(answer.ContentType));
}

void Refuse(BackendErrorCode code, std::string_view message, httplib::Response& response) {
    Send(HttpResponse::Of(Refused(code, message)), response);
}

size_t HeaderBytes(const httplib::Request& request) {
    size_t bytes = 0;
    for (const auto& [name, value] : request.headers) bytes += name.size() + value.size();
    return bytes;
}

/// Keeps from the library what it would handle badly: it reads the body of any other method into memory whatever its
/// size, matches paths recursively, and trusts the ranges that a client asks for.
Outcome Screen(const httplib::Request& request, httplib::Response& response) {
    const_cast<httplib::Request&>(request).ranges.clear();
    const bool knownMethod = request.method == "GET" || request.method == "POST";
    const bool plainPath =
        request.path.size() <= MaxPathLength && request.path.find_first_of("\r\n") == std::string::npos;
    const bool plainHeaders = HeaderBytes(request) <= MaxHeaderBytes && !request.is_multipart_form_data();
    if (knownMethod && plainPath && plainHeaders) return Outcome::Unhandled;
    Refuse(BackendErrorCode::InvalidParams, "The server takes no such request.", response);
    return Outcome::Handled;
}

/// Gives the library's own refusals the body that ours have.
void Explain(const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) Refuse(BackendErrorCode::InvalidParams, "The request cannot be read.", response);
}

void ServePost(const HttpServer::Handler& handler, const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader& read) {
    HttpRequest post{.Path = request.path, .Authorization = request.get_header_value("Authorization")};
    size_t received = 0;
    const bool whole = read([&](const char* bytes, size_t count) {
        received += count;
        if (received <= Api::MaxRequestBytes) post.Body.append(bytes, count);
        return received <= MaxDroppedBytes;
    });

    if (received > Api::MaxRequestBytes) {
        Refuse(BackendErrorCode::RequestTooLarge, "The body is too large.", response);
    } else if (!whole) {
        Refuse(BackendErrorCode::InvalidParams, "The body cannot be read.", response);
    } else {
        Send(handler(post), response);
    }
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    /// The port; negative when it cannot be had.
    int Bind(int port) {
        // The library's default would let a second server share the port with the first.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        const int bound = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
        // The library queues five connections, and the sixth of a burst would wait a second for its retry.
        if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

HttpServer::HttpServer(int port) : _listener(std::make_unique<Listener>()) {
    const int bound = _listener->Bind(port);
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    _url = fmt::format("http://{}:{}", Loopback, bound);
}

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Start(Handler handler) {
    _listener->new_task_queue = [] { return new ConnectionQueue; };
    _listener->set_keep_alive_max_count(SIZE_MAX).set_keep_alive_timeout(IdleConnectionSeconds);
    _listener->set_pre_routing_handler(Screen).set_error_handler(httplib::Server::Handler(Explain));
    _listener->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        Send(handler({.IsPost = false, .Path = request.path}), response);
    });
    _listener->Post(".*", httplib::Server::HandlerWithContentReader(std::bind_front(ServePost, handler)));

    _thread = std::thread([this] { _listener->listen_after_bind(); });
    // The library ignores a stop that comes before it runs.
    while (!_listener->is_running()) std::this_thread::yield();
}

void HttpServer::Stop() {
    if (!_thread.joinable()) return;
    _listener->stop();
    _thread.join();
}

}  // namespace Halvex::Server
