#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shared/api/Operation.h"

namespace httplib {
class Client;
}

namespace Halvex {

/// A request that the server refused, or that did not reach it.
class ApiError : public std::runtime_error {
public:
    explicit ApiError(const Api::Refusal& refusal);

    BackendErrorCode Code;
};

/// One blocking connection to a server, for tests and benchmarks. For one thread at a time.
class ApiClient {
public:
    struct Reply {
        /// 0 when no answer came.
        int Status = 0;
        std::string Body;
    };

    explicit ApiClient(const std::string& serverUrl, std::string ticket = {});
    ApiClient(ApiClient&&) noexcept;
    ~ApiClient();

    /// Throws `ApiError`.
    template <class Request>
    typename Request::Answer Call(const Request& request) {
        return FromJson<typename Request::Answer>(Send(Request::Operation, ToJson(request)));
    }

    /// Nothing when the request was served.
    template <class Request>
    std::optional<BackendErrorCode> RefusalOf(const Request& request) {
        try {
            Send(Request::Operation, ToJson(request));
            return std::nullopt;
        } catch (const ApiError& error) {
            return error.Code;
        }
    }

    Reply Post(const std::string& path, const std::string& body);
    /// Takes a path, or a whole address on this server.
    Reply Get(std::string_view address);

    /// Saves connecting for each request, but a request can meet a connection that the server has just closed.
    void KeepConnected();

    /// Sent with every request.
    std::string Ticket;

private:
    Json Send(std::string_view operation, const Json& body);

    std::string _serverUrl;
    std::unique_ptr<httplib::Client> _http;
};

}  // namespace Halvex
