/*
 * Plays a real game on a made-up level with a crowd of the chosen size, and sets its frame times
 * beside those of a bare physics world and of bare drawing. After a warm-up, one loop times the
 * frames and counts their allocations; a shorter one then samples the drawing, so that the meter's
 * work stays out of the frame times. The crowd must come through both loops whole, or no figures
 * are given.
 */
#include "bench/Allocations.h"
#include "bench/Benchmarks.h"
#include "bench/DrawMeter.h"
#include "bench/PhysicsFloor.h"
#include "bench/Timings.h"
#include "content/levels/Maps.h"
#include "core/Service.h"
#include "engine/device/Clock.h"
#include "engine/scene/Scenes.h"
#include "gameplay/run/GameController.h"
#include "playtest/driver/Playtest.h"

namespace Halvex::Bench {
namespace {

constexpr int WarmUpFrames = 120;
constexpr int TimedFrames = 900;
constexpr int DrawnFrames = 60;

/// Lined with what levels are made of, none of it in the crowd's way.
constexpr std::string_view Avenue = R"({"length": 480, "width": 18, "pieces": [
    {"is": "post", "at": [-8, 160], "rows": 20, "gap": [0, 14]},
    {"is": "wall", "at": [7.5, 160], "size": [2, 1], "rows": 10, "gap": [0, 28]},
    {"is": "gem", "at": [-6, 160], "rows": 10, "gap": [0, 28]},
    {"is": "spinner", "at": [7, 235], "size": 3},
    {"is": "gate", "at": [0, 245], "color": "#2F9BFF"},
    {"is": "crate", "at": [7, 260], "rows": 4, "stacked": true}]})";

void UseAvenue(int runners) {
    auto plan = FromJson<LevelPlan>(Json::Parse(Avenue), JsonStrictness::Strict);
    plan.Crowd = runners;
    // The builder holds its own copy of the plan, with the crowd's size already set, and so does
    // not lean on this function's locals.
    Scenes::Get().Register(MapPlans().at(0).SceneName(), [plan](SceneObject& scene) {
        BuildMapScene(scene, MapPlans().at(0).World, std::array{std::optional(plan)});
    });
}

/// A gentle weave: any more, and the tail of a long crowd would swing off the track.
void Steer(Playtest& game) {
    // The sine keeps x between 264 and 276.
    game.Move({270 + 6 * std::sin(Clock::Time() * 2), 700});
}

}  // namespace

Json MeasureCrowd(const Options& options) {
    GameOptions launch;
    launch.DataFolder = options.Folder;
    Playtest game(launch);
    UseAvenue(options.Runners);
    while (game.TheGame().IsLoading()) game.RunFrames(1);

    const Ref<GameController> run = Service<GameController>::Get();
    run->BeginGame();
    game.Press({270, 700});
    game.RunFrames(WarmUpFrames);

    PhysicsFloor floor(options.Runners);
    std::vector<double> frameTimes;
    std::vector<double> floorTimes;
    size_t allocations = 0;
    for (int frame = 0; frame < TimedFrames; ++frame) {
        Steer(game);
        const int64_t steps = Clock::StepCount();
        // Read around the frame alone, so that neither the growth of the vectors nor the floor's
        // step is counted.
        const size_t allocationsBefore = Allocations();
        const double time = MillisecondsOf([&] { game.RunFrames(1); });
        allocations += Allocations() - allocationsBefore;
        // A frame without a physics step would pull the median down, and has no floor step to
        // stand against. Its allocations still count, as their sum is divided by all 900 frames.
        if (Clock::StepCount() == steps) continue;
        frameTimes.push_back(time);
        floorTimes.push_back(MillisecondsOf([&] { floor.Step(); }));
    }

    DrawMeter meter(options.Runners);
    for (int frame = 0; frame < DrawnFrames; ++frame) {
        Steer(game);
        game.RunFrames(1);
        meter.Sample();
    }
    // Fewer runners would make cheaper frames, so a run that has ended or a crowd of another size
    // gives an error in place of figures.
    if (!run->IsAdvancing() || std::ssize(run->ActiveCrowd()) != options.Runners) {
        throw std::runtime_error("The crowd did not last the measurement");
    }

    Json figures = Json::Object({{"runners", options.Runners},
                                 {"frame_ms", Median(frameTimes)},
                                 {"frame_p99_ms", Percentile(frameTimes, 99)},
                                 {"floor_ms", Median(floorTimes)},
                                 {"allocations_per_frame", Rounded(static_cast<double>(allocations) / TimedFrames)}});
    meter.AddFigures(figures);
    return figures;
}

}  // namespace Halvex::Bench
