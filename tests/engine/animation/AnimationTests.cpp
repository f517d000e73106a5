/*
 * Tests the loading of clips, the fades and layers of the animation player, and the solvers that
 * make a hand reach and a bone aim. Clips are written as JSON to the data folder and loaded
 * against the fixture's skeleton. Most of the tests move Player on by hand in fixed steps, so the
 * expected poses can be worked out exactly; the last one uses an Animator on a model in the scene.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HandSolver.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

using testing::HasSubstr;

// Indexes into the sampled poses, so the order must be that of the joints in Bones.
enum Bone { Root, Shoulder, Elbow, Hand, OtherShoulder };

class AnimationTest : public EngineTest, public Owner {
protected:
    // Each call overwrites the same file. Tests that hold two clips at once rely on the
    // constructor having read its file to the end.
    SharedClip Clip(std::string_view json) {
        const auto file = DataFolder.Path() / "clip.json";
        EXPECT_TRUE(ReplaceFile(file, json));
        return std::make_shared<AnimationClip>(file, *Bones);
    }

    /// A clip of one second that holds the root and the shoulder `x` to the side.
    SharedClip Holding(float x, bool loops = true) {
        // Doubled braces stand for single ones in the format, {0} for loops and {1} for x.
        return Clip(fmt::format(R"({{"length": 1, "loops": {0}, "bones": {{"root": {{"move": [[0, {1}, 0, 0]]}},
                                    "shoulder": {{"move": [[0, {1}, 0, 0]]}}}}}})",
                                loops, x));
    }

    float X(int bone = Root) const { return Player.Sample()[bone].Position.x; }

    // Positions are counted from the model, not from the parent joint. The arm hangs straight down
    // from height 2 over 1 to 0, so it is 2 long.
    std::shared_ptr<const Skeleton> Bones = std::make_shared<Skeleton>(std::vector<Skeleton::Bone>{
        {"root", "", {0, 1, 0}},
        {"shoulder", "root", {1, 2, 0}},
        {"elbow", "shoulder", {1, 1, 0}},
        {"hand", "elbow", {1, 0, 0}},
        {"other-shoulder", "root", {-1, 2, 0}},
    });
    AnimationPlayer Player;
};

TEST_F(AnimationTest, ALoopPassesThroughItsKeysAndAMirrorFollowsHalfALoopLater) {
    const SharedClip clip = Clip(R"({"length": 1, "loops": true, "bones": {
        "shoulder": {"turn": [[0.25, 40, 0, 10], [0.75, -40, 0, 10]]},
        "other-shoulder": {"mirrors": "shoulder", "delay": 0.5}}})");
    Player.Play(clip, {});

    // The samples fall at 0.25, 0.5, 0.75, 1 and 1.25 seconds. The one at 1 lies half-way between
    // the last key and the first key of the next round, which gives 0, and the last is the first
    // key again.
    for (const float swing : {40.0f, 0.0f, -40.0f, 0.0f, 40.0f}) {
        Player.Advance(0.25f);
        const BonePoses poses = Player.Sample();
        EXPECT_LT(glm::distance(EulerAngles(poses[Shoulder].Rotation), Vec3(swing, 0, 10)), 0.1f);
        // Half a loop late, the mirror is at -40 when the shoulder is at 40. The tilt of 10 never
        // changes in time, so its sign shows the mirroring itself.
        EXPECT_LT(glm::distance(EulerAngles(poses[OtherShoulder].Rotation), Vec3(-swing, 0, -10)), 0.1f);
    }
}

TEST_F(AnimationTest, AFaultyClipNamesItsFileAndThePlace) {
    // In the looping clip the keys at 0 and 1 are the same moment of the loop, so they clash
    // although their times differ.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"length": 0, "bones": {}})", "length"},
        {R"({"length": 1, "bones": {"wing": {}}})", "bones.wing"},
        {R"({"length": 1, "bones": {"root": {"turn": [[0.5, 0, 0, 0], [0.5, 1, 0, 0]]}}})", "root.turn"},
        {R"({"length": 1, "loops": true, "bones": {"root": {"move": [[0, 0, 0, 0], [1, 1, 0, 0]]}}})", "in a loop"},
        {R"({"length": 1, "bones": {"root": {"mirrors": "hand"}}})", "mirrored"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Clip(fault.first); },
                    testing::ThrowsMessage<JsonError>(AllOf(HasSubstr("clip.json"), HasSubstr(fault.second))));
    }
}

TEST_F(AnimationTest, ACrossFadeKeepsItsSpeedWhenAskedForAgainOrTurnedRound) {
    const SharedClip first = Holding(0);
    const SharedClip second = Holding(1);
    Player.Play(first, {.Fade = 1});
    // Asking again in each step must not restart the fade: two quarters of a one-second fade leave
    // the value half-way between 0 and 1.
    for (int quarter = 0; quarter < 2; ++quarter) {
        Player.Play(second, {.Fade = 1});
        Player.Advance(0.25f);
    }
    EXPECT_FLOAT_EQ(X(), 0.5f);

    // Turned round, the fade goes back from 0.5 at the same speed and is at 0.25 after a quarter.
    // Without a fade, the next clip takes over at once.
    Player.Play(first, {.Fade = 1});
    Player.Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    Player.Play(second, {});
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimationTest, AClipAskedForInEveryFrameStillEndsOnTimeAndThenStartsOver) {
    const SharedClip cheer = Holding(1, false);
    const SharedClip idle = Holding(0);
    int ends = 0;
    const Action<> onEnd{this, [&] {
                             ++ends;
                             Player.Play(idle, {.Fade = 1});
                         }};
    // At double speed the clip lasts half a second, which is four frames. It ends in frame 4, is
    // started afresh by the request in frame 5, and ends again in frame 8.
    for (int frame = 1; frame <= 8; ++frame) {
        Player.Play(cheer, {.Speed = 2, .OnEnd = onEnd});
        Player.Advance(0.125f);
        EXPECT_EQ(ends, frame / 4);
    }
}

TEST_F(AnimationTest, AnUpperLayerCoversOnlyItsMaskUntilItIsStopped) {
    const SharedClip action = Holding(3);
    Player.SetMask(1, Bones->Branch(Shoulder));
    Player.Play(Holding(1), {});
    Player.Play(action, {.Layer = 1, .Fade = 1});
    // Half faded in, the upper layer takes the shoulder from 1 half-way to 3. The root is outside
    // the mask and stays at 1.
    Player.Advance(0.5f);
    EXPECT_FLOAT_EQ(X(Root), 1);
    EXPECT_FLOAT_EQ(X(Shoulder), 2);

    Player.Stop(action);
    EXPECT_FLOAT_EQ(X(Shoulder), 1);
}

TEST_F(AnimationTest, AHandReachesItsTargetOrStretchesTowardsItAndABoneAims) {
    SceneObject& model = Scene().AddChild("Model");
    // Moved and turned, so that a mix-up of model and world space would show.
    model.SetLocalPose({{10, 0, 5}, Euler(0, 90, 0)});
    auto& animator = model.Add<Animator>(Bones);
    // The skeleton has one arm, so both hands are given the same bone and only the right one gets
    // a target.
    auto& hands = model.Add<HandSolver>(animator, Hand, Hand);
    SceneObject& target = Scene().AddChild("Target");
    hands.Right.Target = target;
    hands.Right.PositionWeight = 1;

    // The first target is within the arm's length. The second lies 7 in front of the shoulder, so
    // the stretched arm ends at 2.
    const std::pair<Vec3, Vec3> reaches[] = {{{0.5f, 2.2f, 1}, {0.5f, 2.2f, 1}}, {{1, 2, 7}, {1, 2, 2}}};
    for (const auto& [wanted, reached] : reaches) {
        target.SetPosition(model.WorldPose().TransformPoint(wanted));
        const Vec3 hand = Attachment{animator, Hand}.WorldPose().Position;
        EXPECT_LT(glm::distance(hand, model.WorldPose().TransformPoint(reached)), 0.01f);
    }

    hands.SetEnabled(false);
    EXPECT_EQ(animator.Evaluate()[Hand].Position, Bones->Joint(Hand));
    model.Add<AimSolver>(animator, Root).Target = target;
    const Pose root = Attachment{animator, Root}.WorldPose();
    EXPECT_LT(glm::distance(root.Rotation * Axis::Forward, Normalized(target.Position() - root.Position)), 0.01f);
}

}  // namespace
}  // namespace Halvex
