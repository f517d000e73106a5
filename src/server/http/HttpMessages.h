#pragma once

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

struct HttpResponse {
    static HttpResponse Of(const Refused& refusal);

    int Status = 200;
    std::string_view ContentType = "application/json";
    std::string Body;
};

}  // namespace Halvex::Server
