/*
 * Feeds queued touches to two input readers and checks their values frame by frame, including
 * after the finger has left the screen.
 */
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "gameplay/input/InputHandler.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

using InputReaderTest = EngineTest;

TEST_F(InputReaderTest, TheVelocityIsZeroWhenAFingerLandsAndOnceItIsLifted) {
    const auto& reader = Scene().Add<InputVelocityHandler>();
    const auto nextVelocity = [&] {
        RunFrames();
        return reader.Velocity();
    };
    RunFrames();

    Input::Get().QueuePress({200, 300});
    // A landing finger has no earlier position to be measured from.
    EXPECT_EQ(nextVelocity(), Vec2(0));
    Input::Get().QueueMove({230, 290});
    EXPECT_EQ(nextVelocity(), Vec2(30, -10));
    Input::Get().QueueMove({400, 290});
    Input::Get().QueueRelease();
    RunFrames();
    EXPECT_EQ(nextVelocity(), Vec2(0));
}

TEST_F(InputReaderTest, TheSideFollowsTheFingerAcrossTheScreenAndStaysWhenItIsLifted) {
    const auto& reader = Scene().Add<HorizontalInput>();
    const auto width = static_cast<float>(Window::Get().Width());

    // A quarter of the width off the middle gives 0.84375; farther out, 0 and 0.95 of the width
    // are clamped to -1 and 1.
    for (const auto& [share, side] : {std::pair(0.5f, 0.0f), {0.75f, 1.6875f / 2}, {0.0f, -1.0f}, {0.95f, 1.0f}}) {
        Tap({share * width, 300});
        EXPECT_FLOAT_EQ(reader.Side(), side) << share;
    }
}

}  // namespace
}  // namespace Halvex
