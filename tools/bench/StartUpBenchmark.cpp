#include <chrono>
#include <cstdlib>

#include "app/WindowFrames.h"
#include "bench/Benchmarks.h"
#include "bench/Timings.h"
#include "content/Game.h"
#include "core/Service.h"
#include "engine/device/Clock.h"
#include "engine/device/EventPump.h"
#include "engine/render/Renderer.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/run/GameController.h"
#include "support/ChildProcess.h"

namespace Halvex::Bench {
namespace {

constexpr double FrameLength = 1.0 / 60;
constexpr int RetriesPerLevel = 5;
constexpr int FramesPerAttempt = 60;

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Without a display, both windows are drawn off the screen instead.
std::vector<std::string> WindowEnvironment() {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return {};
    return {"SDL_VIDEODRIVER=offscreen"};
}

/// From the start of a program's process to the moment that it printed, as its last line, when its first frame of
/// note was drawn.
double MillisecondsToDrawn(const std::vector<std::string>& command) {
    const int64_t start = SteadyNanoseconds();
    ChildProcess program(command, ChildProcess::Errors::PassThrough, WindowEnvironment());
    const std::vector<std::string> lines = program.ReadAllLines();
    if (program.Finish() != 0 || lines.empty()) throw std::runtime_error(command.front() + " did not start");
    return static_cast<double>(Json::Parse(lines.back())["drawn_ns"].AsInteger() - start) / 1e6;
}

/// The restart with the frame after it, and the physics step that takes the changes in; without drawing.
double RetryMilliseconds(Engine& engine, GameController& run) {
    std::vector<double> times;
    for (int retry = 0; retry < RetriesPerLevel; ++retry) {
        run.BeginGame();
        for (int frame = 0; frame < FramesPerAttempt; ++frame) engine.RunFrame(FrameLength, false);
        times.push_back(MillisecondsOf([&] {
            run.RestartGame();
            engine.RunFrame(Clock::StepLength, false);
        }));
    }
    return Median(times);
}

/// The slowest of the levels, each restarted a few times.
std::pair<double, int> SlowestRetry(const Options& options) {
    GameOptions launch;
    launch.DataFolder = options.Folder;
    Game game(launch);
    Engine& engine = game.TheEngine();
    while (game.IsLoading()) engine.RunFrame(FrameLength, false);

    GameController& run = *Service<GameController>::Get();
    std::vector<double> retries;
    for (int level = 1; level <= Service<LevelController>::Get()->TotalLevels(); ++level) {
        run.SetLevelAndRestart(level);
        while (run.IsRestarting()) engine.RunFrame(FrameLength, false);
        retries.push_back(RetryMilliseconds(engine, run));
    }
    const auto slowest = std::ranges::max_element(retries);
    return {*slowest, static_cast<int>(slowest - retries.begin() + 1)};
}

Json Milliseconds(const std::vector<double>& runs) {
    Json list = Json::Array();
    for (const double run : runs) list.Add(std::round(run));
    return list;
}

/// The game as its window runs it, to the first frame that shows the home screen.
Json LaunchToHome(const Options& options) {
    GameOptions launch;
    launch.DataFolder = options.Folder;
    launch.Headless = false;
    Game game(launch);
    EventPump events(game.TheEngine());
    WindowFrames frames(game);
    do {
        events.Pump();
        frames.Run();
    } while (game.IsLoading());
    Renderer::Get().Finish();
    return Json::Object({{"drawn_ns", SteadyNanoseconds()}});
}

}  // namespace

Json MeasureStartUp(const Options& options) {
    if (options.OneLaunch) return LaunchToHome(options);

    std::vector<double> bare;
    std::vector<double> home;
    for (int run = 0; run < options.Runs; ++run) {
        bare.push_back(MillisecondsToDrawn({"halvex-bare-window"}));
        home.push_back(MillisecondsToDrawn({"halvex-bench", "startup", "--one-launch"}));
    }
    const auto [retry, retryLevel] = SlowestRetry(options);

    return Json::Object({{"home_ms", std::round(Median(home))},
                         {"retry_ms", retry},
                         {"retry_level", retryLevel},
                         {"bare_window_ms", std::round(Median(bare))},
                         {"home_to_bare_window", std::round(Median(home) / Median(bare) * 100) / 100},
                         {"home_runs_ms", Milliseconds(home)},
                         {"bare_window_runs_ms", Milliseconds(bare)},
                         {"window", WindowEnvironment().empty() ? "desktop" : "offscreen"}});
}

}  // namespace Halvex::Bench
