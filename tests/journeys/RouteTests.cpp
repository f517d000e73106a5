/*
 * Plays each shipped level by its prepared route and checks that it is won on time, with late
 * moves, and still won after a wait on the result. It then plays without steering, which may win
 * the first level and no other. A second fixture covers the plainest way to play, one finger held
 * to a side.
 */
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "core/Service.h"
#include "gameplay/characters/Character.h"
#include "gameplay/run/GameController.h"
#include "support/GameTest.h"
#include "support/Routes.h"

namespace Halvex {
namespace {

constexpr float Lateness = 0.15f;
constexpr double SecondsOnTheResult = 15;

// Level numbers start at 1 and the list at 0, hence the subtraction. GoogleTest does not accept a
// hyphen in a parameter's name, so each becomes an underscore.
std::string TestName(const testing::TestParamInfo<int>& level) {
    std::string name = ShippedLevelNames().at(level.param - 1);
    std::ranges::replace(name, '-', '_');
    return name;
}

class EveryLevel : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Carries the place where the run ended, so a failed check tells where on the level to look.
    testing::AssertionResult IsWon() {
        const GameState state = State();
        return testing::AssertionResult(state.Won && !state.Failed) << "the run ended at z = " << state.Anchor.z;
    }

    /// The colours that the crowd wears, each once, as "#RRGGBB".
    static std::set<std::string> CrowdColors() {
        // Rounds to the nearest step: 0.5 gives 127.5, then 128, printed as "80".
        const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
        std::set<std::string> colors;
        for (const Ref<Character>& runner : Service<GameController>::Get()->ActiveCrowd()) {
            const Color color = runner->OutfitColor();
            colors.insert(fmt::format("#{:02X}{:02X}{:02X}", channel(color.R), channel(color.G), channel(color.B)));
        }
        return colors;
    }
};

TEST_P(EveryLevel, IsWonByItsRouteOnTimeOrLateAndStaysWon) {
    const int number = GetParam();
    const Route route = RouteThrough(number);
    SetPreference("level", number);
    SetFrameRate(RouteFrameRate);
    Launch();

    PlayRoute(*this, route);
    ASSERT_TRUE(IsWon());
    EXPECT_THAT(State().Crowd, testing::AllOf(testing::Ge(30), testing::Le(70)));
    // A gate's runners take its colour, so a level whose gates disagree ends with a crowd of patches.
    EXPECT_THAT(CrowdColors(), testing::SizeIs(1));
    // A result can still change after the win is declared, so the run goes on for a while before
    // it is checked again.
    RunSeconds(SecondsOnTheResult);
    ASSERT_TRUE(IsWon()) << "after the wait";

    Tap("Retry");
    PlayRoute(*this, route, Lateness);
    ASSERT_TRUE(IsWon()) << "with every move late";

    Tap("Retry");
    PlayRoute(*this, {});
    // Guards the next check, which would mean nothing if Retry had moved on to another level.
    ASSERT_EQ(State().Level, number);
    EXPECT_EQ(State().Won, number == 1) << "without steering";
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

// The end of Range is exclusive, so the 1 added brings in the last level.
INSTANTIATE_TEST_SUITE_P(Routes, EveryLevel, testing::Range(1, ShippedLevelCount() + 1), TestName);

class FirstLevel : public GameTest {};

/// What a new player tries first: a finger put down, pushed to one side and held there to the end.
TEST_F(FirstLevel, IsWonWithAFingerHeldToEitherSide) {
    SetFrameRate(RouteFrameRate);
    Launch();
    for (const float pixels : {-200.0f, 200.0f}) {
        PlayRoute(*this, {.Touches = {{0.1f, pixels}}});
        EXPECT_TRUE(State().Won && !State().Failed) << pixels;
        // Leaves the result so that the other side starts from a fresh run. This must not advance
        // the level, as the check after the loop confirms.
        PressKey("0");
    }
    EXPECT_EQ(State().Level, 1);
}

}  // namespace
}  // namespace Halvex
