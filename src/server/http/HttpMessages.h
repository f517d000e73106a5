#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Halvex::Server {

class Refused;

struct HttpRequest {
    /// Otherwise a GET.
    bool IsPost = true;
    std::string Path;
    std::string Authorization;
    std::string Body;
};

/// A body that is read in pieces as the client takes them, so that an answer never holds all of it.
struct StreamedBody {
    size_t Size = 0;
    /// Fills the piece with the bytes from the offset on, and gives their count; 0 when it cannot.
    std::function<size_t(size_t offset, std::span<char> piece)> Read;
};

struct HttpResponse {
    static HttpResponse Of(const Refused& refusal);

    int Status = 200;
    std::string_view ContentType = "application/json";
    std::string Body;
    /// In place of the body.
    std::optional<StreamedBody> Streamed;
};

}  // namespace Halvex::Server
