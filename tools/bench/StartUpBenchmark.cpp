#include <unistd.h>

#include <ctime>

#include "base/Files.h"
#include "base/Text.h"
#include "bench/Benchmarks.h"
#include "bench/Timings.h"
#include "content/Game.h"
#include "core/Service.h"
#include "engine/device/Clock.h"
#include "engine/render/Renderer.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/run/GameController.h"

namespace Halvex::Bench {
namespace {

constexpr double FrameLength = 1.0 / 60;
constexpr int RetriesPerLevel = 5;
constexpr int FramesPerAttempt = 60;

/// By the kernel's record, which takes in the loading of libraries. It counts in hundredths of a second.
double MillisecondsSinceProcessStart() {
    constexpr size_t StartTimeAfterName = 19;
    const std::string status = ReadFile("/proc/self/stat").value();
    const auto fields = Split(status.substr(status.rfind(')') + 2), ' ');
    const double start = std::stod(fields.at(StartTimeAfterName)) / static_cast<double>(sysconf(_SC_CLK_TCK));

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - start) * 1000;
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

}  // namespace

Json MeasureStartUp(const Options& options) {
    GameOptions launch;
    launch.DataFolder = options.Folder;
    Game game(launch);
    Engine& engine = game.TheEngine();
    while (game.IsLoading()) engine.RunFrame(FrameLength, true);
    engine.RunFrame(FrameLength, true);
    Renderer::Get().Finish();
    const double home = MillisecondsSinceProcessStart();

    GameController& run = *Service<GameController>::Get();
    std::vector<double> retries;
    for (int level = 1; level <= Service<LevelController>::Get()->TotalLevels(); ++level) {
        run.SetLevelAndRestart(level);
        while (run.IsRestarting()) engine.RunFrame(FrameLength, false);
        retries.push_back(RetryMilliseconds(engine, run));
    }

    const auto slowest = std::ranges::max_element(retries);
    return Json::Object(
        {{"home_ms", std::round(home)}, {"retry_ms", *slowest}, {"retry_level", slowest - retries.begin() + 1}});
}

}  // namespace Halvex::Bench
