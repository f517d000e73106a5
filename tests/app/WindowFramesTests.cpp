#include "app/WindowFrames.h"
#include "engine/device/Clock.h"
#include "engine/device/Window.h"
#include "support/GameTest.h"

namespace Halvex {
namespace {

using namespace std::chrono;
using WindowFramesTest = GameTest;

TEST_F(WindowFramesTest, StartUpGoesAsFastAsItsFramesAreMadeAndTheHomeScreenAtTheGamesRate) {
    constexpr milliseconds Making{5};
    FramePacer::TimePoint now;
    std::vector<FramePacer::TimePoint> sleeps;
    WindowFrames frames(TheGame(), FramePacer({.Now = [&] { return now += Making; },
                                               .SleepUntil =
                                                   [&](FramePacer::TimePoint until) {
                                                       sleeps.push_back(until);
                                                       now = until;
                                                   }}));

    // A loading frame shows just before the next is drawn, so that a software renderer fills it meanwhile; the
    // first of the home screen shows at once.
    int startUpFrames = 0;
    for (; TheGame().IsLoading() && startUpFrames < 1000; ++startUpFrames) {
        frames.Run();
        EXPECT_EQ(Window::Get().PresentedFrames(), TheGame().IsLoading() ? startUpFrames : startUpFrames + 1);
    }
    EXPECT_FALSE(TheGame().IsLoading());
    EXPECT_THAT(sleeps, testing::IsEmpty());
    // Each frame is as long as it took, so that waits of so many seconds last as long.
    EXPECT_NEAR(Clock::ExactTime(), duration<double>(Making * startUpFrames).count(), 1e-6);

    const FramePacer::TimePoint home = now;
    for (int frame = 0; frame < 3; ++frame) frames.Run();
    EXPECT_EQ(Window::Get().PresentedFrames(), startUpFrames + 3);
    const nanoseconds frameLength = nanoseconds(seconds(1)) / 60;
    EXPECT_THAT(sleeps, testing::ElementsAre(home + frameLength, home + 2 * frameLength, home + 3 * frameLength));
}

}  // namespace
}  // namespace Halvex
