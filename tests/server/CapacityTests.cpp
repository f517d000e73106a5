#include <thread>

#include "server/RawConnection.h"
#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

using ServerCapacity = ServerTest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

[[nodiscard]] bool Eventually(const std::function<bool()>& condition, Clock::duration most) {
    for (const auto deadline = Clock::now() + most; !condition(); std::this_thread::sleep_for(100ms)) {
        if (Clock::now() > deadline) return false;
    }
    return true;
}

TEST_F(ServerCapacity, TheThreadsOfABurstEndOnceTheyHaveBeenIdleAWhile) {
    constexpr int Burst = 2000;
    AllowConnections(Burst);
    {
        std::vector<RawConnection> burst;
        for (int i = 0; i < Burst; ++i) burst.emplace_back(Server.Url());
        ASSERT_TRUE(Eventually([&] { return Server.Threads() > Burst; }, 30s)) << Server.Threads() << " threads";
    }
    EXPECT_TRUE(Eventually([&] { return Server.Threads() < 100; }, 60s)) << Server.Threads() << " threads";
    EXPECT_EQ(Ann.Call(Api::CheckConnection()).Service, "halvex");
}

}  // namespace
}  // namespace Halvex
