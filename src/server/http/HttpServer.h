#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/http/HttpMessages.h"

namespace Halvex::Server {

/// Listens on loopback from its creation, and answers from `Start` until it is destroyed.
class HttpServer {
public:
    /// Called on many threads at once.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Port 0 takes any free one. Throws when the port cannot be had.
    explicit HttpServer(int port);
    ~HttpServer();

    const std::string& Url() const { return _url; }
    void Start(Handler handler);
    /// Returns when the requests under way have been answered.
    void Stop();

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    std::string _url;
    std::thread _thread;
};

}  // namespace Halvex::Server
