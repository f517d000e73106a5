/*
 * Checks that input queued between frames is handed out by BeginFrame, in order and without losing
 * a quick touch. A press and a release queued together are spread over two frames, so that each
 * can be seen.
 */
#include "engine/device/Input.h"

#include <gmock/gmock.h>

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Input, ASwipeWithinOneFrameIsSeenToStartAndEndWhereItDid) {
    Input input;
    input.QueueMove({1, 1});
    input.QueuePress({10, 20});
    input.QueueMove({15, 20});
    input.QueueMove({40, 25});
    input.QueueRelease();
    input.QueueMove({90, 90});
    EXPECT_FALSE(input.PointerHeld());

    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_EQ(input.TouchCount(), 1);
    // The first frame stops at the press, so the later moves don't show yet, and the way from {1,
    // 1} is no drag.
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
    EXPECT_EQ(input.PointerDelta(), Vec2());

    input.BeginFrame();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_EQ(input.TouchCount(), 0);
    // The second frame takes in both moves up to the release, from {10, 20} to {40, 25}. The move
    // to {90, 90} came after lifting and is left out.
    EXPECT_EQ(input.PointerPosition(), Vec2(40, 25));
    EXPECT_EQ(input.PointerDelta(), Vec2(30, 5));

    input.BeginFrame();
    EXPECT_FALSE(input.PointerReleased() || input.PointerHeld());
}

TEST(Input, KeysGoEitherToTheGameOrToTheFocusedField) {
    Input input;
    input.SetTextFocus(true);
    input.QueueKeystroke(Key::Zero);
    input.QueueKeystroke("0");
    input.QueueKeystroke(Key::Return);
    input.BeginFrame();
    EXPECT_THAT(input.Typed(), ElementsAre(Key::Zero, "0", Key::Return));
    // Giving up the focus within the frame must not turn a key already typed into one pressed in
    // the game.
    input.SetTextFocus(false);
    EXPECT_FALSE(input.KeyPressed(Key::Zero));

    input.QueueKeystroke(Key::Zero);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::Zero));
    EXPECT_THAT(input.Typed(), IsEmpty());

    // A press counts for a single frame.
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressed(Key::Zero));
}

}  // namespace
}  // namespace Halvex
