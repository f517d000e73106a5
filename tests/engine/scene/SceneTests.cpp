/*
 * Records the lifecycle calls that components receive in one shared list and compares it with the
 * expected order through loading, unloading, destruction and failure. Told empties the list as it
 * returns it, so an expectation covers only what happened since the previous call. Further tests
 * follow physics steps, drawn poses and the reuse of pooled objects.
 */
#include "engine/device/Clock.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

/// Writes down what it is told, and can be made to react.
class Witness : public Component {
public:
    Witness(Story& story, std::string name) : _story(story), _name(std::move(name)) {}

    // Keyed by the word given to Note, such as "update".
    std::map<std::string, std::function<void()>> Reactions;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& what) {
        // Written first, so that whatever the reaction sets off follows it in the list.
        _story.push_back(_name + " " + what);
        if (Reactions.contains(what)) Reactions[what]();
    }

    Story& _story;
    std::string _name;
};

class Mover : public Component {
    void OnPhysicsStep() override { Object().SetPosition(Object().Position() + Axis::Forward); }
};

class SceneTest : public EngineTest {
protected:
    // Quits while the list still exists: members die before the base class's destructor runs, and
    // a witness told of its destruction after that would write into a dead list.
    ~SceneTest() override { Quit(); }

    Witness& AddWitness(SceneObject& parent, const std::string& name) {
        return parent.AddChild(name).Add<Witness>(_story, name);
    }
    Story Told() { return std::exchange(_story, {}); }

private:
    Story _story;
};

TEST_F(SceneTest, AWholeSceneIsCreatedBeforeAnyOfItRunsAndInactiveObjectsWait) {
    Ref<SceneObject> hidden;
    Scenes::Get().Register("First", [&](SceneObject& scene) {
        AddWitness(scene, "a");
        hidden = AddWitness(scene, "hidden").Object();
        hidden->SetActive(false);
        AddWitness(scene, "b");
    });
    Scenes::Get().Register("Second", [&](SceneObject& scene) { AddWitness(scene, "c"); });
    const SceneOperation load = Scenes::Get().Load("First");
    Scenes::Get().Load("Second");
    EXPECT_FALSE(load.IsDone());
    EXPECT_THAT(Told(), IsEmpty());

    RunFrames();
    EXPECT_TRUE(load.IsDone());
    // Each scene is created and enabled as a whole, the second after the first, and only then does
    // anything start. The inactive object is not even created.
    EXPECT_THAT(Told(), ElementsAre("a create", "b create", "a enable", "b enable", "c create", "c enable", "a start",
                                    "b start", "c start", "a update", "b update", "c update"));

    Scenes::Get().Unload("Second");
    hidden->SetActive(true);
    RunFrames();
    // The unloaded scene is disabled at once but destroyed after the frame's updates, and the late
    // starter takes its place between a and b.
    EXPECT_THAT(Told(), ElementsAre("c disable", "hidden create", "hidden enable", "hidden start", "a update",
                                    "hidden update", "b update", "c destroy"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndAFailingComponentCostsOnlyItself) {
    const ExpectedExceptions expected;
    const int objectsBefore = Lifecycle::Get().LiveObjects();
    Witness& killer = AddWitness(Scene(), "killer");
    const Ref<Witness> parent = AddWitness(Scene(), "parent");
    const Ref<Witness> child = AddWitness(parent->Object(), "child");
    AddWitness(Scene(), "last");
    RunFrames();
    Told();

    // Runs in both frames. The second time the child is gone, so the first statement throws and
    // the expectation below it is not reached; the log shows that error while the last witness
    // still updates.
    killer.Reactions["update"] = [&] {
        child->Object().Destroy();
        parent->Object().Destroy();
        EXPECT_TRUE(child);
    };
    RunFrames(2);
    EXPECT_THAT(Told(), ElementsAre("killer update", "child disable", "parent disable", "last update", "child destroy",
                                    "parent destroy", "killer update", "last update"));
    EXPECT_TRUE(Logged.Has("missing or destroyed"));
    EXPECT_EQ(Lifecycle::Get().LiveObjects(), objectsBefore + 2);
}

TEST_F(SceneTest, AnObjectMovedOutOfASceneOutlivesItAndASceneThatFailsToBuildLoadsEmpty) {
    const ExpectedExceptions expected;
    Ref<SceneObject> kept;
    Scenes::Get().Register("Source", [&](SceneObject& scene) { kept = scene.AddChild("kept"); });
    Scenes::Get().Register("Faulty", [&](SceneObject& scene) {
        AddWitness(scene, "half-wired");
        throw std::runtime_error("a faulty file");
    });
    Scenes::Get().Load("Source");
    Scenes::Get().Load("Faulty");
    RunFrames();
    // Has to come before the unloading, which takes whatever is still in the scene.
    kept->SetParent(Scene());
    const SceneOperation unload = Scenes::Get().Unload("Source");
    RunFrames();

    EXPECT_TRUE(unload.IsDone() && kept && kept->IsActive());
    EXPECT_THAT(Scenes::Get().Find("Faulty")->Children(), IsEmpty());
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(SceneTest, StepsKeepTheirPaceAtAnyFrameRateAndAreDrawnWithoutJudder) {
    for (const int rate : {30, 60, 144}) {
        FrameRate = rate;
        SceneObject& mover = Scene().AddChild("mover");
        mover.Add<Mover>();
        const SceneObject& passenger = mover.AddChild("passenger");
        Clock::AlignSteps();
        RunFrames(rate);
        // One unit a step and 50 steps a second, whatever the frame rate.
        EXPECT_EQ(passenger.Position().z, 50);

        for (int frame = 0; frame < 10; ++frame) {
            const float before = passenger.DrawPose().Position.z;
            RunFrames();
            // At 144 frames a second this is 0.347 units a frame, though the physics moves in
            // whole units: the drawn pose must lie between steps.
            EXPECT_NEAR(passenger.DrawPose().Position.z - before, 50.0f / static_cast<float>(rate), 1e-3);
        }
        mover.SetPosition({});
        EXPECT_EQ(passenger.DrawPose().Position.z, 0) << "a move between steps is a jump";
    }
}

TEST_F(SceneTest, ThePoolHandsAnInstanceOutAgainAtItsTemplatesScale) {
    const ObjectTemplate ball("Ball", [](SceneObject& object) { object.SetLocalScale(2); });
    SceneObject& first = ObjectPool::Get().Spawn(ball, Scene());
    first.SetLocalScale(0);
    ObjectPool::Get().Return(first);
    // A second return has to change nothing. Were the object listed twice, the last Spawn below
    // would hand it out again while it is in use.
    ObjectPool::Get().Return(first);

    EXPECT_EQ(&ObjectPool::Get().Spawn(ball, Scene()), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.LocalScale(), Vec3(2));
    EXPECT_NE(&ObjectPool::Get().Spawn(ball, Scene()), &first);
}

}  // namespace
}  // namespace Halvex
