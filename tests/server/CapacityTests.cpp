/*
 * Puts thousands of connections and waiting polls on the server and checks that it still answers
 * other calls, holds one poll for a player and gives its threads back. A PollingCrowd sends the
 * polls, and AnsweredAtOnce returns those that the server did not keep waiting.
 */
#include <future>
#include <thread>

#include "server/ServerTest.h"
#include "shared/api/BackendApi.h"
#include "support/PollingCrowd.h"
#include "support/RawConnection.h"

namespace Halvex {
namespace {

using ServerCapacity = ServerTest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Checks the condition at once and then about every 100 ms. The deadline is looked at only after a
// failed check, so the condition gets at least one try, and a call can overrun the limit by a
// pause and a check.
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
        // The inner block destroys the connections at its end. Only after that can the number of
        // threads be expected to fall.
        std::vector<RawConnection> burst;
        for (int i = 0; i < Burst; ++i) burst.emplace_back(Server.Url());
        ASSERT_TRUE(Eventually([&] { return Server.Threads() > Burst; }, 30s)) << Server.Threads() << " threads";
    }
    EXPECT_TRUE(Eventually([&] { return Server.Threads() < 100; }, 60s)) << Server.Threads() << " threads";
    EXPECT_EQ(Ann.Call(Api::CheckConnection()).Service, "halvex");
}

TEST_F(ServerCapacity, WaitingPollsLeaveThreadsForOtherCallsAndTheRestAreToldToPause) {
    constexpr int Players = 4100;
    // The newest message on the server. Polls that are told to pause must still report this
    // cursor.
    const int64_t latest = Bob.Say(SharedMessagingUtils::GetPersonalChannelID(Bob.MasterId), "Hello");
    const Api::Poll annsPoll{.Channels = {SharedMessagingUtils::GetPersonalChannelID(Ann.MasterId)}, .After = 1};
    // Runs on a thread and client of its own, since the call blocks while the server holds the
    // poll.
    auto annWaits = std::async(std::launch::async, [&] { return ApiClient(Server.Url(), Ann.Ticket).Call(annsPoll); });
    PollingCrowd crowd(Server.Url(), Players);
    const std::vector<Api::Delivery> paused = crowd.AnsweredAtOnce();
    for (int i = 0; i < 5; ++i) {
        const auto asked = Clock::now();
        EXPECT_EQ(Ann.Call(Api::CheckConnection()).Service, "halvex");
        EXPECT_EQ(Ann.Call(Api::SetTitleDisplayName{"Ann"}).DisplayName, "Ann");
        EXPECT_LT(Clock::now() - asked, 2s) << "while " << Players - paused.size() << " polls wait";
    }

    // The game polls anew when it subscribes to another channel, and its earlier poll makes room for it.
    Api::Poll annsNextPoll = annsPoll;
    annsNextPoll.WaitSeconds = 1;
    EXPECT_EQ(Ann.Call(annsNextPoll).PauseSeconds, 0);
    EXPECT_EQ(annWaits.get().PauseSeconds, 0);

    // At least 2050 of the 4100 polls must be held, and the next check wants at least one turned
    // away.
    EXPECT_GE(Players - paused.size(), Players / 2) << "A server that holds so few keeps many players asking again.";
    EXPECT_GT(paused.size(), 0);
    for (const Api::Delivery& delivery : paused) {
        EXPECT_THAT(delivery.Messages, IsEmpty());
        EXPECT_EQ(delivery.Cursor, latest);
        EXPECT_GT(delivery.PauseSeconds, 0);
    }
}

TEST_F(ServerCapacity, APlayerHoldsOnePollWhateverTheirTicketsAndLeavesTheRestToOthers) {
    constexpr int SignIns = 3001;
    // Every sign-in uses Bob's device, so this is one player with many tickets: 3000 of the 3001
    // polls are replaced and the last is held.
    PollingCrowd bobsPolls(Server.Url(), SignIns, Bob.DeviceId);
    const std::vector<Api::Delivery> replaced = bobsPolls.AnsweredAtOnce();
    EXPECT_EQ(replaced.size(), SignIns - 1) << "Each poll replaced the one before, whatever its ticket";
    EXPECT_EQ(std::ranges::count(replaced, 0, &Api::Delivery::PauseSeconds), 0)
        << "A poll that another ticket replaced waits out a pause, as one of the player's other games would";

    // Read first, so that the two polls below start at the newest message and find nothing old to
    // deliver.
    const int64_t now = Ann.Call(Api::Poll()).Cursor;
    using SharedMessagingUtils::GetPersonalChannelID;
    EXPECT_EQ(Ann.Call(Api::Poll{{GetPersonalChannelID(Ann.MasterId)}, now, 1}).PauseSeconds, 0);
    EXPECT_EQ(Bob.Call(Api::Poll{{GetPersonalChannelID(Bob.MasterId)}, now, 1}).PauseSeconds, 0);
    EXPECT_EQ(bobsPolls.AnsweredAtOnce().size(), 1u) << "Bob's last held poll made way for the one of his first ticket";
}

}  // namespace
}  // namespace Halvex
