#include "base/Files.h"
#include "content/levels/LevelPlan.h"
#include "gameplay/RunTest.h"
#include "route/Route.h"

namespace Halvex {
namespace {

/// Few frames make a replay cheap, and the run is the same at any rate.
constexpr int FrameRate = 20;
constexpr float Lateness = 0.15f;
constexpr double SecondsOnTheResult = 15;

struct ShippedLevel {
    int Number = 0;
    std::string Name;
};

std::vector<ShippedLevel> ShippedLevels() {
    std::vector<ShippedLevel> levels;
    for (const MapPlan& map : LoadMapPlans()) {
        for (const std::string& name : map.Levels) levels.push_back({static_cast<int>(levels.size()) + 1, name});
    }
    return levels;
}

std::string TestName(const testing::TestParamInfo<ShippedLevel>& level) {
    std::string name = level.param.Name;
    std::ranges::replace(name, '-', '_');
    return name;
}

class EveryLevel : public RunTest, public testing::WithParamInterface<ShippedLevel> {
protected:
    void Play(const std::vector<Vec2>& touches, float lateness = 0) {
        Tap("Play");
        Press(Thumb);
        float now = 0;
        for (const Vec2& touch : touches) {
            RunSeconds(touch.x + lateness - now);
            now = touch.x + lateness;
            Move(Thumb + Vec2(touch.y, 0));
        }
        ASSERT_TRUE(RunUntil([] { return !Run().IsAdvancing(); }, 60));
        Release();
    }

    testing::AssertionResult IsWon() {
        const GameState state = State();
        return testing::AssertionResult(state.Won && !state.Failed) << "the run ended at z = " << state.Anchor.z;
    }
};

TEST_P(EveryLevel, IsWonByItsRouteOnTimeOrLateAndStaysWon) {
    const auto& [number, name] = GetParam();
    const auto route = LoadDataFile<Route>(AssetPath("../tests/routes/" + name + ".json"));
    SetPreference("level", number);
    SetFrameRate(FrameRate);
    Launch();

    Play(route.Touches);
    ASSERT_TRUE(IsWon());
    EXPECT_THAT(State().Crowd, testing::AllOf(testing::Ge(30), testing::Le(70)));
    RunSeconds(SecondsOnTheResult);
    ASSERT_TRUE(IsWon()) << "after the wait";

    Tap("Retry");
    Play(route.Touches, Lateness);
    ASSERT_TRUE(IsWon()) << "with every move late";

    Tap("Retry");
    Play({});
    ASSERT_EQ(State().Level, number);
    EXPECT_EQ(State().Won, number == 1) << "without steering";
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Routes, EveryLevel, testing::ValuesIn(ShippedLevels()), TestName);

}  // namespace
}  // namespace Halvex
