#include <fmt/format.h>

#include "server/RawConnection.h"
#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

using HttpFraming = ServerTest;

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
