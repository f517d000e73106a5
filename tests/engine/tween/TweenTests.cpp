/*
 * Steps tweens through simulated frames and compares the objects they move, scale or shake with
 * values worked out by hand, both while they run and after they end. Easing curves are checked
 * without a scene, as plain functions from 0 to 1.
 */
#include "engine/tween/ObjectTweens.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

using TweenTest = EngineTest;

TEST(Ease, EveryEaseGoesFromZeroToOneWithoutAJump) {
    // InOutBounce serves as the last of the list: an ease declared after it would not be covered.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto at = [index](int step) { return Eased(static_cast<Ease>(index), static_cast<float>(step) / 2000); };
        EXPECT_EQ(at(0), 0);
        EXPECT_EQ(at(2000), 1);
        for (int step = 0; step < 2000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.04) << index << " at " << step;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ASequenceHandsLeftOverTimeToItsNextStep) {
    FrameRate = 10;
    SceneObject& object = Scene().AddChild("object");
    int completions = 0;
    TweenSequence(object)
        .Then(TweenLocalX(object, 10, 0.12f))
        .ThenWait(0.03f)
        .Then(TweenLocalX(object, 20, 0.2f).WithEase(Ease::Linear))
        .With(TweenScale(object, 3, 0.05f))
        .OnComplete({&object, [&] { ++completions; }});

    RunFrames(2);
    // Two frames make 0.2 seconds. The first move and the wait use 0.15, so the second move is
    // 0.05 / 0.2, a quarter, of the way from 10 to 20.
    EXPECT_NEAR(object.LocalPosition().x, 12.5f, 1e-3);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    RunFrames(5);
    EXPECT_EQ(object.LocalPosition().x, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrWhenItsTargetDies) {
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& object) { KillTweens(object); },
        [](SceneObject&) { KillTweensWithId("grow"); },
        [](SceneObject& object) { object.Destroy(); },
    };
    for (const auto& end : endings) {
        SceneObject& object = Scene().AddChild("object");
        // The callback belongs to the scene, so the object's death alone cannot be what silences
        // it.
        const Tween tween = TweenScale(object, 2, 0.5f).WithId("grow").OnComplete({&Scene(), [] { ADD_FAILURE(); }});
        RunFrames(5);
        end(object);
        RunSeconds(1);
        EXPECT_FALSE(tween.IsPlaying());
    }
}

TEST_F(TweenTest, PunchesAndShakesReturnToWhereTheyBegan) {
    for (const Wobble& wobble : {Wobble(Punch{.Amount = Vec3(1)}), Wobble(Shake{})}) {
        SceneObject& object = Scene().AddChild("object");
        object.SetLocalPosition({1, 2, 3});
        WobblePosition(object, wobble).WithDelay(0.1f);
        // The wobble has run for 0.05 seconds after its delay.
        RunSeconds(0.15);
        EXPECT_GT(glm::distance(object.LocalPosition(), Vec3(1, 2, 3)), 0.5f);
        RunSeconds(1);
        EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
    }
}

}  // namespace
}  // namespace Halvex
