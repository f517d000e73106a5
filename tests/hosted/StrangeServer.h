#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace Halvex {

/// A web server that is not ours, on loopback, which answers by the routes that it is made with for as long as it
/// lives, and counts what it is asked.
class StrangeServer {
public:
    explicit StrangeServer(const std::function<void(httplib::Server&)>& addRoutes) {
        _server.set_pre_routing_handler([this](const auto&, auto&) {
            ++_requests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        addRoutes(_server);
        _server.set_keep_alive_max_count(1);
        _host = fmt::format("127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    StrangeServer(const StrangeServer&) = delete;
    StrangeServer& operator=(const StrangeServer&) = delete;

    ~StrangeServer() {
        _server.stop();
        _thread.join();
    }

    /// Without the scheme, as after a user's name.
    const std::string& Host() const { return _host; }
    std::string Url() const { return "http://" + _host; }
    int Requests() const { return _requests; }

private:
    httplib::Server _server;
    std::string _host;
    std::thread _thread;
    std::atomic<int> _requests = 0;
};

}  // namespace Halvex
