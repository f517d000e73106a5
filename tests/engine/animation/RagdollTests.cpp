/*
 * Lets a model collapse onto the ground or into the void and checks where its bones end up.
 * Collapse adds rigid bodies to the scene, which disappear once the doll has come to rest or has
 * fallen for too long; Recover gives the pose back to the model.
 */
#include "engine/animation/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

enum Bone { Body, Head, Hat };

class RagdollTest : public EngineTest {
protected:
    RagdollTest() {
        Scene().AddChild("Ground").Add<Collider>(Shape::Box({20, 1, 20}, {0, -0.5f, 0}));
        // The hat has no shape in the doll below, so it has to ride along with the head.
        auto& animator = Model.Add<Animator>(std::make_shared<Skeleton>(std::vector<Skeleton::Bone>{
            {"body", "", {0, 1, 0}}, {"head", "body", {0, 1.5f, 0}}, {"hat", "head", {0, 2, 0}}}));
        Doll = Model.Add<Ragdoll>(animator, std::make_shared<RagdollParts>(RagdollParts{
                                                {Body, Shape::Box({0.5f, 1, 0.3f}, {0, 1, 0})},
                                                {Head, Shape::Sphere(0.3f, {0, 1.8f, 0})},
                                            }));
    }

    Vec3 Where(int bone) { return Attachment{Model.Get<Animator>(), bone}.WorldPose().Position; }
    size_t Bodies() { return Scene().GetAllInChildren<RigidBody>().size(); }

    SceneObject& Model = Scene().AddChild("Model");
    Ref<Ragdoll> Doll;
};

TEST_F(RagdollTest, FallsInOnePieceAndStaysDownWithoutBodiesWhereverItsObjectGoes) {
    EXPECT_EQ(Bodies(), 0u);
    Doll->Collapse({0, 0, 4}, 0);
    EXPECT_EQ(Bodies(), 2u);
    ASSERT_TRUE(RunUntil([&] { return Bodies() == 0; }));

    const Vec3 head = Where(Head);
    EXPECT_GT(head.z, 1);
    EXPECT_NEAR(head.y, 0.25f, 0.25f);
    // The joint between two bodies may give a little, but the hat is carried rigidly and must keep
    // its distance.
    EXPECT_NEAR(glm::distance(head, Where(Body)), 0.5f, 0.05f);
    EXPECT_NEAR(glm::distance(head, Where(Hat)), 0.5f, 0.001f);

    // Without bodies the pose still stays where it fell. Only Recover takes the head to its joint
    // at the model's new place.
    Model.SetPosition({5, 0, 0});
    EXPECT_LT(glm::distance(Where(Head), head), 0.001f);
    Doll->Recover();
    EXPECT_EQ(Where(Head), Vec3(5, 1.5f, 0));
}

TEST_F(RagdollTest, LeavesNoBodiesBehindAfterAnEndlessFallOrWhenItsRigIsDestroyed) {
    // Beyond the edge of the ground, so nothing stops the fall.
    Model.SetPosition({50, 0, 0});
    Doll->Collapse({}, 0);
    EXPECT_TRUE(RunUntil([&] { return Bodies() == 0; }));

    Doll->Recover();
    Doll->Collapse({}, 0);
    RunFrames(2);
    Model.Destroy();
    RunFrames();
    EXPECT_EQ(Bodies(), 0u);
}

}  // namespace
}  // namespace Halvex
