#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "app/WindowFrames.h"
#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "engine/device/Clock.h"
#include "engine/device/Window.h"
#include "online/connectivity/NetworkService.h"
#include "support/GameTest.h"

namespace Halvex {
namespace {

using namespace std::chrono;
using testing::Each;

constexpr milliseconds Making{5};
const nanoseconds FrameLength = nanoseconds(seconds(1)) / 60;

/// Takes connections and never answers them, as a server does that hangs.
class SilentServer {
public:
    SilentServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(_socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(_socket, 64) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::system_error(errno, std::generic_category(), "listen");
        }
        _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() { close(_socket); }

    const std::string& Url() const { return _url; }

private:
    int _socket;
    std::string _url;
};

/// The window's frames on a clock by which each frame's work takes `Making`, and a sleep ends at once.
class WindowFramesTest : public GameTest {
protected:
    /// Runs one frame through the window's loop, and tells whether it was held back to the game's rate.
    bool RunFrame() {
        if (!_frames) {
            _frames.emplace(TheGame(), FramePacer({.Now = [this] { return Now += Making; },
                                                   .SleepUntil =
                                                       [this](FramePacer::TimePoint until) {
                                                           Sleeps.push_back(until);
                                                           Now = until;
                                                       }}));
        }
        const size_t slept = Sleeps.size();
        _frames->Run();
        return Sleeps.size() > slept;
    }

    FramePacer::TimePoint Now;
    std::vector<FramePacer::TimePoint> Sleeps;

private:
    std::optional<WindowFrames> _frames;
};

TEST_F(WindowFramesTest, StartUpGoesAsFastAsItsFramesAreMadeAndTheHomeScreenAtTheGamesRate) {
    // A loading frame shows just before the next is drawn, so that a software renderer fills it meanwhile; the
    // first of the home screen shows at once.
    int startUpFrames = 0;
    for (; TheGame().IsLoading() && startUpFrames < 1000; ++startUpFrames) {
        RunFrame();
        EXPECT_EQ(Window::Get().PresentedFrames(), TheGame().IsLoading() ? startUpFrames : startUpFrames + 1);
    }
    EXPECT_FALSE(TheGame().IsLoading());
    EXPECT_THAT(Sleeps, testing::IsEmpty());
    // Each frame is as long as it took, so that waits of so many seconds last as long.
    EXPECT_NEAR(Clock::ExactTime(), duration<double>(Making * startUpFrames).count(), 1e-6);

    const FramePacer::TimePoint home = Now;
    for (int frame = 0; frame < 3; ++frame) RunFrame();
    EXPECT_EQ(Window::Get().PresentedFrames(), startUpFrames + 3);
    EXPECT_THAT(Sleeps, testing::ElementsAre(home + FrameLength, home + 2 * FrameLength, home + 3 * FrameLength));
}

TEST_F(WindowFramesTest, StartUpWaitingOnASilentServerIsPacedAndItsOwnWorkIsNot) {
    const SilentServer server;
    Options.Online = true;
    Options.ServerUrl = server.Url();

    // Whether each frame was paced, those that began while the game was going online apart from the rest.
    std::vector<bool> working;
    std::vector<bool> goingOnline;
    const auto isGoingOnline = [] {
        return Service<NetworkService>::Exists() && Service<NetworkService>::Get()->EnablingOnlineMode();
    };
    for (int frame = 0; TheGame().IsLoading() && frame < 100'000; ++frame) {
        std::vector<bool>& frames = isGoingOnline() ? goingOnline : working;
        frames.push_back(RunFrame());
        // A frame of the wait shows at once, as the home screen's do.
        if (frames.back() && isGoingOnline()) EXPECT_EQ(Window::Get().PresentedFrames(), frame + 1);
    }
    ASSERT_FALSE(TheGame().IsLoading());
    ASSERT_TRUE(Logged.Has("connection check timed out"));

    EXPECT_THAT(working, Each(false));
    // The check waits five seconds for an answer. Only the frames that start-up counts out before it waits for the
    // network go as fast as they can.
    EXPECT_GE(std::ranges::count(goingOnline, true), 60);
    EXPECT_LE(std::ranges::count(goingOnline, false), 5);
}

TEST_F(WindowFramesTest, ARestartIsPacedWhileItsHalfSecondRunsOut) {
    while (TheGame().IsLoading()) RunFrame();
    Service<LoadingController>::Get()->UnloadAllScenesAndRestart(ReloadGameReason::None);

    int paced = 0;
    int unpaced = 0;
    for (int frame = 0; (frame == 0 || TheGame().IsLoading()) && frame < 1000; ++frame) {
        ++(RunFrame() ? paced : unpaced);
    }
    ASSERT_FALSE(TheGame().IsLoading());
    EXPECT_NEAR(paced, duration<double>(milliseconds(500)) / FrameLength, 1);
    EXPECT_GT(unpaced, paced);
}

}  // namespace
}  // namespace Halvex
