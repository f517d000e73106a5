/*
 * Draws small scenes and compares single pixels with expected colours. The fixture opens a small
 * window and puts a camera in it, `AddPanel` and `Place` fill the scene, `Shoot` takes the
 * picture, and `SeenAt` finds the pixel that shows a point in the world. `Shoot` has to come after
 * the last change, because `SeenAt` reads the stored picture. Draw calls, live GPU objects and
 * requests for bones are counted to see what the drawing costs.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Gpu.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Trail.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

MATCHER_P(Looks, color, fmt::format("looks like ({}, {}, {}, {})", color.R, color.G, color.B, color.A)) {
    *result_listener << fmt::format("is ({}, {}, {}, {})", arg.R, arg.G, arg.B, arg.A);
    const Color off = arg - color;
    // The distance is taken over all four channels together, so 0.04 is about ten steps of 255 in
    // a single one.
    return glm::length(Vec4(off.R, off.G, off.B, off.A)) < 0.04f;
}

struct RaisedBone final : Owner, BoneSource {
    // Writes bone 3 alone, lifted by 3, and counts how often it is asked.
    void WriteBones(std::span<Mat4> bones) override {
        bones[3] = Pose{{0, 3, 0}}.Matrix();
        ++Asked;
    }
    int Asked = 0;
};

/// A small window with a camera at the origin, looking along +z into black.
class Drawing : public EngineTest {
protected:
    Drawing() {
        Options.WindowSize = {96, 128};
        // The window's size is set before the relaunch that applies it, and the camera is added
        // after it, to the scene of the new launch.
        Relaunch();
        Eye = Scene().AddChild("Camera").Add<Camera>();
        Eye->Background = Colors::Black;
    }

    SceneObject& Place(Vec3 position) {
        SceneObject& object = Scene().AddChild("Thing");
        object.SetPosition(position);
        return object;
    }

    // Unlit unless told otherwise, so the tint reaches the picture unchanged by light.
    MeshRenderer& AddPanel(Vec3 position, Color tint, Material material = {.Lit = false}) {
        return Place(position).Add<MeshRenderer>(Panel, std::move(material), tint);
    }

    void Shoot() { Picture = Renderer::Get().Screenshot(Edges::Plain); }

    Color SeenAt(Vec3 point) const {
        const Vec3 pixel = Eye->WorldToScreen(point);
        // Screen positions count y upwards and bitmap rows count downwards, so in a picture 128
        // high y = 0 is row 127.
        return Picture.At(static_cast<int>(pixel.x), Picture.Height() - 1 - static_cast<int>(pixel.y)).ToColor();
    }

    size_t DrawCallsOfAFrame() {
        // The counter runs on from frame to frame, so a frame's share is a difference.
        const size_t before = Gpu::Get().DrawCalls();
        DrawFrame();
        return Gpu::Get().DrawCalls() - before;
    }

    const SharedMesh Panel = MeshBuilder().Panel({2, 2}).Build();
    Ref<Camera> Eye;
    Bitmap Picture;
};

TEST_F(Drawing, ShowsTheNearestSurfaceThroughTranslucentOnesAndOnlyItsOwnLayers) {
    AddPanel({2, 3, 10}, Red);
    AddPanel({2.2f, 3.3f, 11}, Green);
    // The nearer panel is added first, so the result depends on sorting by depth. Half blue over
    // black gives (0, 0, 0.5), and half red over that gives (0.5, 0, 0.25).
    AddPanel({0, 0, 6}, Red.WithAlpha(0.5f), {.Blend = Blending::Translucent, .Lit = false});
    AddPanel({0, 0, 8}, Blue, {.Blend = Blending::Translucent, .Alpha = 0.5f, .Lit = false});
    AddPanel({-2, -3, 10}, Green).Object().SetLayer(5);
    Eye->LayerMask = ~(1u << 5);

    Shoot();

    // This pixel is given directly instead of through `SeenAt`, so a mistake shared by drawing and
    // `WorldToScreen` cannot go unnoticed.
    EXPECT_THAT(Picture.At(70, 31).ToColor(), Looks(Red)) << "x is to the right and y is up";
    EXPECT_THAT(SeenAt({0, 0, 6}), Looks(Color{0.5f, 0, 0.25f}));
    EXPECT_THAT(SeenAt({-2, -3, 10}), Looks(Colors::Black));
}

TEST_F(Drawing, ShadowsLeaveAmbientLightAndFogHidesWhatIsFar) {
    Place({}).Add<Light>().Object().SetRotation(Euler(0, 45, 0));
    Renderer::Get().Environment = {.Ambient = {0.2f, 0.3f, 0.4f},
                                   .Fog = {.Enabled = true, .Start = 20, .End = 30, .High = Green, .Low = Green}};
    AddPanel({0, 0, 10}, Colors::White, {.Gloss = 0}).Object().SetLocalScale(3);
    // The light goes as far along x as along z, so this panel's shadow falls 4 further in both,
    // around (0, 0, 10). It covers x from -1 to 1 there, which leaves (2, 2, 10) lit.
    AddPanel({-4, 0, 6}, Colors::White, {});
    // At a depth of 35 it lies beyond the fog's end at 30, so nothing of its red may remain.
    AddPanel({0, 15, 35}, Red);

    Shoot();

    EXPECT_THAT(SeenAt({0, 0, 10}), Looks(Color{0.19f, 0.28f, 0.37f}));
    EXPECT_GT(SeenAt({2, 2, 10}).R, 0.85f);
    EXPECT_THAT(SeenAt({0, 15, 35}), Looks(Green));
}

TEST_F(Drawing, ACrowdFollowsItsBonesInOneCallAndTheUnseenAreNotPosed) {
    MeshBuilder figure;
    // The second panel hangs on bone 3 and is painted blue. It appears 3 above the first one,
    // which shows the tint.
    figure.Panel({1, 1}).Bone(3).Paint(Blue).Panel({1, 1});
    const SharedMesh mesh = figure.Build();
    RaisedBone seen, unseen;
    const auto add = [&](Vec3 position, Color tint, RaisedBone& bones) {
        Place(position).Add<SkinnedMeshRenderer>(mesh, Material{.Lit = false}, tint).SetBoneSource(&bones);
    };
    add({-2, 0, 10}, Red, seen);
    for (int i = 0; i < 300; ++i) add({2, 0, 10}, Green, seen);
    // Behind the camera, so its bones must not be asked for.
    add({0, 0, -10}, Red, unseen);

    RunFrames();
    // Frames that are run without being drawn must not pose anything either.
    EXPECT_EQ(seen.Asked, 0);
    EXPECT_EQ(DrawCallsOfAFrame(), 1u);
    Shoot();

    EXPECT_THAT(SeenAt({-2, 0, 10}), Looks(Red));
    EXPECT_THAT(SeenAt({2, 0, 10}), Looks(Green));
    EXPECT_THAT(SeenAt({2, 3, 10}), Looks(Blue));
    EXPECT_EQ(unseen.Asked, 0);
}

TEST_F(Drawing, AStageRendersUprightOnATransparentGroundWithoutTheScenesFogAndLeaksNothing) {
    Renderer::Get().Environment.Fog = {.Enabled = true, .Start = 0, .End = 1};
    AddPanel({2, 3, 10}, Red);
    // With the camera switched off, the explicit `Render` below is what fills the target.
    Eye->SetEnabled(false);
    Eye->Background = Colors::Clear;
    Eye->OwnLighting = Lighting();
    const auto render = [this] {
        Eye->Target = std::make_shared<RenderTexture>(64, 64);
        Eye->Render();
        // The exchange takes the target away from the camera and drops it at the end of the
        // statement, before the live objects are counted.
        Picture = std::exchange(Eye->Target, {})->ReadBack()->Pixels();
        return Gpu::Get().LiveObjects();
    };

    // Comparing two renders instead of expecting a fixed number allows for objects that are
    // created once and kept.
    EXPECT_EQ(render(), render());

    EXPECT_THAT(Picture.At(43, 15).ToColor(), Looks(Red));
    // Row 48 mirrors row 15 in a picture 64 high, so an upside-down picture would swap the two
    // results.
    EXPECT_THAT(Picture.At(43, 48).ToColor(), Looks(Colors::Clear));
}

TEST_F(Drawing, TexturesStandUprightAndTakeChangesAfterTheyWereDrawn) {
    const auto texture = std::make_shared<Texture>(Bitmap(8, 8, Red));
    AddPanel({0, 0, 3}, Colors::White, {.Texture = texture, .Lit = false});
    // Drawn once before the update, so the change has to reach a texture already in use.
    DrawFrame();

    // Replaces the quarter that starts at column 4 of row 0, which is the upper right one.
    texture->Update(Bitmap(4, 4, Green), 4, 0);
    Shoot();

    EXPECT_THAT(SeenAt({0.5f, 0.5f, 3}), Looks(Green));
    EXPECT_THAT(SeenAt({0.5f, -0.5f, 3}), Looks(Red));
}

TEST_F(Drawing, ParticlesTrailsAndScreenEffectsReachThePicture) {
    auto& burst =
        Place({0, 3, 10})
            .Add<ParticleSystem>(ParticleEffect{.Sprite = "particles/dot", .Burst = 1, .Speed = 0, .Size = 2});
    burst.SetTint(Red);
    burst.Play();
    auto& trail = Place({-3, 0, 10}).Add<Trail>();
    trail.StartWidth = trail.EndWidth = 1;
    trail.StartColor = trail.EndColor = Blue;
    // One frame at each end gives the trail two places to join. The point checked at x = 0 lies
    // between them.
    RunFrames();
    trail.Object().SetPosition({3, 0, 10});
    RunFrames();
    AddPanel({0, -3, 10}, Red);
    Eye->Effect = std::make_shared<ScreenEffect>("depth-wave");
    // The wave is set just behind the panel at a depth of 10. The panel is pure red, so the green
    // measured there can only come from the effect.
    Eye->Effect->SetValue("_WaveDistance", 10.1f);

    Shoot();

    EXPECT_THAT(SeenAt({0, 3, 10}), Looks(Red));
    EXPECT_THAT(SeenAt({0, 0, 10}), Looks(Blue));
    EXPECT_GT(SeenAt({0, -3, 10}).G, 0.9f);
}

TEST_F(Drawing, ConversionsUndoEachOtherAndAShakeMovesOnlyThePicture) {
    Eye->Object().SetPositionAndRotation({1, 2, 3}, Euler(20, 40, 0));
    Eye->Object().Add<CameraShake>();
    CameraShake::ShakeAll();
    RunFrames(2);
    EXPECT_NE(Eye->DrawnView().Eye.Position, Vec3(1, 2, 3));

    for (const bool orthographic : {false, true}) {
        Eye->Orthographic = orthographic;
        // The conversion there and back is checked while the camera still shakes, for both
        // projections. The third number is the depth.
        EXPECT_LT(glm::distance(Eye->WorldToScreen(Eye->ScreenToWorld({10, 90, 7})), Vec3(10, 90, 7)), 0.01f);
    }
    RunSeconds(1);
    // The view must return to exactly where it was, so a shake may leave no remainder behind.
    EXPECT_EQ(Eye->DrawnView().Eye.Position, Vec3(1, 2, 3));
}

}  // namespace
}  // namespace Halvex
