/*
 * Launches the game and checks the rigs that characters wear: how one replaces another, which clip
 * it plays, and where its bones end up after a death, a reset or a jump. Most tests take the first
 * character of the pool, drive it through its public methods or its velocity, run frames, and then
 * read the animator's current clip or a bone's pose.
 */
#include "content/characters/FigureSkeleton.h"
#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "engine/animation/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/ai/AIManager.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterMovement.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/outfits/CharacterOutfit.h"
#include "gameplay/outfits/HeldProp.h"
#include "gameplay/outfits/HumanEnemy.h"
#include "gameplay/outfits/HumanoidIK.h"
#include "gameplay/outfits/HumanoidOutfit.h"
#include "support/GameTest.h"

namespace Halvex {
namespace {

class OutfitTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static Character& Runner() { return *Service<AIManager>::Get()->AllCharacters().front(); }
    static HumanoidOutfit& RigOf(const Character& character) { return *character.CharacterOutfit().Outfit(); }
    // Hidden rigs count too, or one left behind switched off would go unnoticed.
    static size_t RigsOn(const Character& character) {
        return character.Rotator().GetAllInChildren<Outfit>(Among::All).size();
    }

    // Gives an empty string when nothing plays on the layer.
    static std::string Playing(const Outfit& rig, int layer = 0) {
        const AnimationClip* clip = rig.Object().GetOnChild<Animator>()->Player().Current(layer);
        return clip ? clip->Name() : "";
    }
};

TEST_F(OutfitTest, ARunnerWearsOneRigHoweverOftenItIsDressedAndHoweverItIsHidden) {
    Character& runner = Runner();
    const auto cat = Service<EconomyService>::Get()->GetItemConfig("character-cat");
    // Components added under an inactive parent get no OnCreate yet, and dressing has to work
    // without it.
    runner.Object().Parent()->SetActive(false);
    for (int attempt = 0; attempt < 3; ++attempt) {
        runner.CharacterOutfit().SetVisible(false);
        runner.EquipItem(cat);
        EXPECT_EQ(RigsOn(runner), 1u);
    }
    EXPECT_EQ(runner.CharacterOutfit().ActiveOutfit()->ItemId, "character-cat");
}

TEST_F(OutfitTest, AConfigWithoutARigIsReportedAndLeavesTheRunnerBare) {
    CatalogCharacterConfig statue;
    statue.ItemId = "statue";
    statue.Prefab = ObjectTemplate("Statue", [](SceneObject&) {});
    const std::pair<Asset<CatalogCharacterConfig>, std::string_view> cases[] = {
        {nullptr, "Passed in null outfit config to character!"},
        {MakeAsset(CatalogCharacterConfig()), "Passed in null outfit config to character!"},
        {MakeAsset(statue), "Trying to set an outfit statue which does not have an outfit component!"},
    };
    for (const auto& [config, complaint] : cases) {
        // Two cases share a complaint, so the first must not answer for the second.
        Logged.Clear();
        Runner().CharacterOutfit().SetOutfit(config);
        EXPECT_TRUE(Logged.Has(complaint));
        EXPECT_FALSE(Runner().CharacterOutfit().Outfit());
        EXPECT_EQ(RigsOn(Runner()), 0u);
    }
}

TEST_F(OutfitTest, EachKindOfRigChoosesItsGaitByTheRunnersSpeed) {
    Character& runner = Runner();
    SceneObject& enemyRig = runner.Rotator().AddChild("Enemy", [](SceneObject& rig) {
        // Only the animator is wired. The pelvis is left out, which accounts for the complaint
        // expected at the end.
        auto& animator = rig.AddChild("Model").Add<Animator>(Figure::Bones());
        rig.Add<HumanEnemy>().Wiring()._animator = animator;
    });
    HumanEnemy& enemy = *enemyRig.Get<HumanEnemy>();
    enemy.SetCharacter(runner);
    // So that nothing but this test changes the velocity.
    runner.RigidBody().SetEnabled(false);
    runner.CharacterMovement()->SetEnabled(false);

    // Speed, then the clip of the humanoid rig and of the enemy. Standing still covers 0.1; the
    // enemy walks up to and including 20 and runs above it. The closing 0 checks the way back from
    // running to idling.
    const std::tuple<float, std::string, std::string> cases[] = {
        {0.1f, "idle", "idle"}, {0.2f, "run", "walk"}, {20, "run", "walk"}, {20.5f, "run", "run"}, {0, "idle", "idle"}};
    for (const auto& [speed, humanoidClip, enemyClip] : cases) {
        runner.RigidBody().SetVelocity({0, 0, speed});
        RunFrames();
        EXPECT_EQ(Playing(RigOf(runner)), humanoidClip) << speed;
        EXPECT_EQ(Playing(enemy), enemyClip) << speed;
    }
    EXPECT_TRUE(Logged.Has("No pelvis passed into human outfit!"));
}

TEST_F(OutfitTest, ADeadRunnerEndsOnTheGroundAndAResetStandsItUpWithItsArmsDown) {
    Character& runner = Runner();
    HumanoidOutfit& rig = RigOf(runner);
    const Vec3 start = runner.Object().Position();
    const float floor = runner.Rotator().Position().y;
    EXPECT_TRUE(runner.OnGroundCheck());
    // Gives the reset something to undo: pushing plays on layer 1, over the gait on layer 0.
    rig.Push(true);
    EXPECT_EQ(Playing(rig, 1), "push");

    runner.Kill();
    // The simulation switches itself off in the end; heights measured before that would be those
    // of a falling body.
    ASSERT_TRUE(RunUntil([&] { return !rig.Object().Get<Ragdoll>()->IsSimulated(); }));
    EXPECT_NEAR(rig.Pelvis().WorldPose().Position.y - floor, 0.2f, 0.3f);
    EXPECT_LT(rig.GetHeadTransform().Position.y - floor, 0.8f);

    runner.Reset(start, Quat());
    RunFrames();
    // Lying, the head is below 0.8; above 1.1 means upright.
    EXPECT_GT(rig.GetHeadTransform().Position.y - floor, 1.1f);
    EXPECT_EQ(Playing(rig), "idle");
    EXPECT_EQ(Playing(rig, 1), "");
}

TEST_F(OutfitTest, ThePlayersCharacterKeepsOneHandOnItsFlagThroughAJump) {
    const Character& player = Service<PlayerController>::Get()->Character();
    HumanoidOutfit& rig = RigOf(player);
    const Ref<SceneObject> grip = player.Object().GetInChildren<HeldProp>()->RightHandTarget();
    EXPECT_EQ(rig.HumanoidFullIK()->BipedIK().Left.PositionWeight, 0);

    // Or it would go back to idling, as the level is not won.
    rig.SetEnabled(false);
    rig.Celebrate(true);
    const float standing = grip->Position().y;
    float highest = standing;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        // Checked in every frame, as a hand that lags behind the flag would show only during the
        // movement.
        EXPECT_LT(glm::distance(rig.RightHand().WorldPose().Position, grip->DrawPose().Position), 0.03f);
        highest = std::max(highest, grip->Position().y);
    }
    // Proves that there was a jump at all; a still figure would pass the check above.
    EXPECT_GT(highest, standing + 0.1f);
}

}  // namespace
}  // namespace Halvex
