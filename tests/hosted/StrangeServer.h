#pragma once

#include <functional>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace Halvex {

/// A web server that is not ours, on loopback, which answers by the routes that it is made with for as long as it
/// lives.
class StrangeServer {
public:
    explicit StrangeServer(const std::function<void(httplib::Server&)>& addRoutes) {
        addRoutes(_server);
        _server.set_keep_alive_max_count(1);
        _url = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~StrangeServer() {
        _server.stop();
        _thread.join();
    }

    const std::string& Url() const { return _url; }

private:
    httplib::Server _server;
    std::string _url;
    std::thread _thread;
};

}  // namespace Halvex
