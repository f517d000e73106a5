#include <fmt/format.h>

#include "base/Text.h"
#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"
#include "support/RawConnection.h"

namespace Halvex {
namespace {

using enum BackendErrorCode;
using namespace std::chrono_literals;
using HttpFraming = ServerTest;

/// A well-kept connection waits longer than this for its next request.
constexpr auto SoonerThanIdle = 1500ms;

std::string Post(std::string_view path, std::string_view body, std::string_view headers = "") {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", path, headers,
                       body.size(), body);
}

std::string LoginOf(std::string_view device) {
    return Post("/api/LoginWithDevice", fmt::format(R"({{"deviceId":"{}","createAccount":true}})", device));
}

/// The status of each answer, in order.
std::vector<int> StatusesOf(std::string_view answers) {
    std::vector<int> statuses;
    constexpr std::string_view StatusLine = "HTTP/1.1 ";
    for (size_t at = answers.find(StatusLine); at != answers.npos; at = answers.find(StatusLine, at + 1)) {
        statuses.push_back(ParseInt(answers.substr(at + StatusLine.size(), 3)).value_or(0));
    }
    return statuses;
}

TEST_F(HttpFraming, ARequestWhoseEndIsUncertainIsRefusedAndWhatFollowsItIsNeverRead) {
    const std::string hidden = LoginOf("hidden");
    const std::string length = std::to_string(hidden.size());
    const std::pair<std::string_view, std::string> requests[] = {
        {"a length and chunks",
         "POST /api/CheckConnection HTTP/1.1\r\nContent-Length: " + std::to_string(hidden.size() + 5) +
             "\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + hidden},
        {"chunks and a length",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n" +
             hidden},
        {"two lengths", "POST /api/CheckConnection HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: " +
                            std::to_string(hidden.size() + 2) + "\r\n\r\n{}" + hidden},
        {"a length that is no number", "POST /api/CheckConnection HTTP/1.1\r\nContent-Length: many\r\n\r\n" + hidden},
        {"a chunk size that cannot be read",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + hidden},
        {"a GET with a body", "GET /files/pack.bin HTTP/1.1\r\nContent-Length: " + length + "\r\n\r\n" + hidden},
        {"a method that is refused before its body is read",
         "PUT /api/CheckConnection HTTP/1.1\r\nContent-Length: " + length + "\r\n\r\n" + hidden},
        {"a request line that cannot be read", "POST /api/CheckConnection\r\n\r\n" + hidden},
        // Heads that a proxy in front of the server could frame otherwise.
        {"a space before a colon",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding : chunked\r\nContent-Length: 2\r\n\r\n{}" + hidden},
        {"a folded line",
         "POST /api/CheckConnection HTTP/1.1\r\nX-Note: a\r\n b\r\nContent-Length: 2\r\n\r\n{}" + hidden},
        {"a line without a colon",
         "POST /api/CheckConnection HTTP/1.1\r\nContent-Length: 2\r\nNote\r\n\r\n{}" + hidden},
        {"a line that ends in \\n alone",
         "POST /api/CheckConnection HTTP/1.1\r\nContent-Length: 3\nContent-Length: 2\r\n\r\n{}" + hidden},
        {"a length in percent-encoding",
         "POST /api/CheckConnection HTTP/1.1\r\nContent-Length: %32\r\n\r\n{}" + hidden},
        {"chunks in percent-encoding",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: %63hunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n" + hidden},
        {"a coding other than chunks",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n{}" + hidden},
        {"chunks of chunks",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}"
         "\r\n0\r\n\r\n" +
             hidden},
        {"a chunk size with a prefix",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0x2\r\n{}\r\n0\r\n\r\n" + hidden},
        {"a chunk size with a sign",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n+2\r\n{}\r\n0\r\n\r\n" + hidden},
        {"a chunk size that ends in \\n alone",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\n{}\r\n0\r\n\r\n" + hidden},
        {"a chunk longer than its size",
         "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{}\r\n0\r\n\r\n" + hidden},
    };
    for (const auto& [name, request] : requests) {
        RawConnection connection(Server.Url());
        connection.Send(request);
        const RawConnection::Received answers = connection.ReceiveUntilClosed(SoonerThanIdle);
        EXPECT_THAT(StatusesOf(answers.Bytes), ElementsAre(400)) << name;
        EXPECT_THAT(answers.Bytes, testing::HasSubstr("Connection: close")) << name;
        EXPECT_TRUE(answers.Closed) << name;
    }
    EXPECT_EQ(ApiClient(Server.Url()).RefusalOf(Api::LoginWithDevice{"hidden", false}), AccountNotFound);
}

TEST_F(HttpFraming, RequestsWhoseEndIsCertainShareAConnection) {
    const std::string requests[] = {
        Post("/api/CheckConnection", "{}"),
        "POST /api/CheckConnection HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{\r\n1\r\n}\r\n0\r\n\r\n",
        Post("/api/CheckConnection", "{}", "Content-Length: 2\r\n"),
        "POST /api/CheckConnection HTTP/1.1\r\ntransfer-encoding: Chunked\r\n\r\n"
        "01 ; part=1\r\n{\r\n001;last\r\n}\r\n0\r\n\r\n",
        "POST /api/CheckConnection HTTP/1.1\r\ncontent-length:\t2 \r\nUser-Agent: L\xC3\xA4ufer/1.0\r\n\r\n{}",
        "GET /files/missing.bin HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
        LoginOf("shared"),
        Post("/api/CheckConnection", "{}", "Connection: close\r\n"),
    };
    RawConnection connection(Server.Url());
    for (const std::string& request : requests) connection.Send(request);
    const RawConnection::Received answers = connection.ReceiveUntilClosed(SoonerThanIdle);
    EXPECT_THAT(StatusesOf(answers.Bytes), ElementsAre(200, 200, 200, 200, 200, 404, 200, 200));
    EXPECT_TRUE(answers.Closed);
}

TEST_F(HttpFraming, AHeadIsCutOffAtItsLimitHoweverItsLinesEnd) {
    std::string lines;
    for (int i = 0; i < 10'000; ++i) lines += "X-Line: 1\r\n";
    for (const std::string_view start : {"\r\n\n", "\r\n\r\r\n", "\r\nX-Empty:\n\n", "\r\n\n\n\n"}) {
        RawConnection connection(Server.Url());
        connection.Send(fmt::format("POST /api/CheckConnection HTTP/1.1{}", start));
        int sent = 0;
        while (sent < 200 && connection.Send(lines)) ++sent;
        EXPECT_LT(sent, 200) << testing::PrintToString(start) << ": two million lines went in";
    }
    EXPECT_EQ(Ann.Call(Api::CheckConnection()).Service, "halvex");
}

}  // namespace
}  // namespace Halvex
