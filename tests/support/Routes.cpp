/*
 * Finds the shipped levels in the map plans, loads the recorded route for one of them and replays
 * it through a `Tester`. The thumb goes down once and stays down, and each touch moves it relative
 * to that first point.
 */
#include "support/Routes.h"

#include "base/Files.h"
#include "base/JsonRecord.h"
#include "content/levels/LevelPlan.h"
#include "support/Tester.h"

namespace Halvex {
namespace {

constexpr Vec2 Thumb{270, 700};
constexpr double LongestRunSeconds = 60;

}  // namespace

std::vector<std::string> ShippedLevelNames() {
    std::vector<std::string> names;
    for (const MapPlan& map : LoadMapPlans()) names.insert(names.end(), map.Levels.begin(), map.Levels.end());
    return names;
}

int ShippedLevelCount() {
    return static_cast<int>(ShippedLevelNames().size());
}

Route RouteThrough(int level) {
    // Levels count from 1 and wrap around: with 30 levels, 31 is the first again.
    const std::string name = ShippedLevelNames().at((level - 1) % ShippedLevelCount());
    return LoadDataFile<Route>(AssetPath("../tests/routes/" + name + ".json"));
}

void PlayRoute(Tester& game, const Route& route, float lateness) {
    game.Tap("Play");
    game.Press(Thumb);
    float now = 0;
    for (const Touch& touch : route.Touches) {
        // Touch times count from the start, so only the difference is run. Touches at 1.0 and 1.5,
        // late by 0.2, run 1.2 and then 0.5 seconds.
        game.RunSeconds(touch.Seconds + lateness - now);
        now = touch.Seconds + lateness;
        // Window pixels count down the screen.
        game.Move(Thumb + Vec2(touch.Right, -touch.Up));
    }
    const auto isOver = [&game] {
        const GameState state = game.State();
        return state.Won || state.Failed;
    };
    if (!game.RunUntil(isOver, LongestRunSeconds)) throw std::runtime_error("The run does not end");
    game.Release();
}

}  // namespace Halvex
