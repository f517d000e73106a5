/*
 * Checks the layout, camera and spline components on a bare engine scene, mostly by comparing
 * positions with values that can be worked out by hand. The component tests add the component to a
 * child object, run frames or call it directly, and read the result from the object's transform or
 * children. The last tests cover inputs with nothing in them: a configuration without maps or
 * names, and a point at the origin.
 */
#include "content/config/Configuration.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/spline/SplineComponents.h"
#include "gameplay/ai/AIManager.h"
#include "gameplay/cameras/CameraController.h"
#include "gameplay/cameras/PreviewCameras.h"
#include "gameplay/cameras/SphericalCoordinates.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/config/PlayerConfig.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelSpline.h"
#include "gameplay/levels/ObjectPlacer.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

class PlacerTest : public EngineTest {
protected:
    std::vector<Vec3> Places(ObjectPlacerFields fields) {
        fields._objectToSpawn = {"Copy", [](SceneObject&) {}};
        SceneObject& object = Scene().AddChild("Placer");
        object.SetPosition({10, 0, 0});
        auto& placer = object.Add<ObjectPlacer>(std::move(fields));
        // The second layout has to replace the first: copies left over would double the places.
        for (int layout = 0; layout < 2; ++layout) {
            placer.RequestLayout();
            RunFrames();
        }

        std::vector<Vec3> places;
        // Rounding removes the float error of the circle's sines, and local positions leave out
        // the placer's own x of 10.
        for (const auto& copy : object.Children()) places.push_back(glm::round(copy->LocalPosition()));
        EXPECT_EQ(places.size(), placer.Objects().size());
        return places;
    }
};

TEST_F(PlacerTest, LaysOutGridsRingsAndLayersUnderItselfAndNothingForACountOfZero) {
    // The grid's x starts at 0 but its z one step in, giving 2 and 4. Two y rows come on top of
    // the base layer, at 2 and 3 for an offset of 1. Where the base layer has no objects, y rows
    // add none.
    const std::pair<ObjectPlacerFields, std::vector<Vec3>> cases[] = {
        {{._zxPlaneOffset = {1, 2}, ._numberOfObjectsOnX = 2, ._numberOfObjectsOnZ = 2},
         {{0, 0, 2}, {1, 0, 2}, {0, 0, 4}, {1, 0, 4}}},
        {{._shapeType = FormationShape::circle, ._numberOfObjects = 4, ._radius = 3},
         {{3, 0, 0}, {0, 0, 3}, {-3, 0, 0}, {0, 0, -3}}},
        {{._numberOfObjectsOnX = 1, ._numberOfObjectsOnZ = 1, ._useYPlane = true, ._numberOfYRows = 2, ._yOffset = 1},
         {{0, 0, 0}, {0, 2, 0}, {0, 3, 0}}},
        {{._numberOfObjectsOnX = 1, ._numberOfObjectsOnZ = 1, ._useYPlane = true}, {{0, 0, 0}}},
        {{._numberOfObjectsOnZ = 3, ._useYPlane = true, ._numberOfYRows = 2}, {}},
        {{._numberOfObjectsOnX = 3}, {}},
        {{._shapeType = FormationShape::circle, ._useYPlane = true, ._numberOfYRows = 2}, {}},
    };
    for (const auto& [fields, places] : cases) EXPECT_EQ(Places(fields), places);
}

class CameraControllerTest : public EngineTest {};

TEST_F(CameraControllerTest, ReadsAnglesInRadiansAtOnceAndInDegreesWhenEasing) {
    ConfigFinder::Package(LoadConfiguration);
    SceneObject& object = Scene().AddChild("Camera");
    object.Add<Camera>();
    auto& controller = object.Add<CameraController>();
    controller.SetTargetPosition({0, 0, 100});
    const auto expectAt = [&object](Vec3 position) { EXPECT_LT(glm::distance(object.Position(), position), 1e-3); };

    // The polar angle of -Pi / 2 puts the radius of 8 along negative z: 100 - 8 = 92, raised by
    // the offset of 1.
    controller.MoveToFinalPosition({.PositionOffet = {0, 1, 0}, .Radius = 8, .Polar = -Pi / 2, .Elevation = 0});
    expectAt({0, 1, 92});

    const auto eased = CameraConfigData::Of({.PositionOffet = {0, 1, 0},
                                             .Radius = 8,
                                             .Polar = -90,
                                             .Elevation = 0,
                                             .RadiusEasing = 4,
                                             .PolarEasing = 0.01f});
    // The expected positions fit a radius that starts at 0 and closes a quarter of the gap per
    // call: 8 / 4 = 2, then 2 + 6 / 4 = 3.5. The angle arrives in the first step, and y stays 0 in
    // spite of the offset.
    controller.UpdateCamera(eased);
    expectAt({0, 0, 98});
    controller.UpdateCamera(eased);
    expectAt({0, 0, 96.5f});
    EXPECT_NEAR(object.Forward().z, 1, 1e-5);

    controller.Camera().FieldOfView = 90;
    // The near face of the bounds is at 50 - 2 = 48. Half of 90 degrees has a tangent of 1, so a
    // half height of 4 needs 4 units more, which gives 44.
    controller.FitCameraToBounds({.Center = {0, 0, 50}, .Extents = {1, 4, 2}});
    expectAt({0, 0, 44});
}

class PreviewCameraTest : public EngineTest {};

TEST_F(PreviewCameraTest, CirclesTheOriginAndSendsItsWaveOutOnlyWhileAskedTo) {
    SceneObject& object = Scene().AddChild("Camera");
    object.SetPosition({0, 1, -10});
    const auto& camera = object.Add<Camera>();
    object.Add<CameraMovement>();
    auto& depth = object.Add<CameraShowDepthDebug>({std::make_shared<ScreenEffect>("depth-wave"), 5});
    depth.waveActive = true;

    // These 1.2 seconds bring a quarter turn, 75 degrees a second, and move the wave 1.2 * 5 = 6
    // units.
    RunSeconds(1.2);
    EXPECT_LT(glm::distance(object.Position(), Vec3(-10, 1, 0)), 1e-2);
    EXPECT_NEAR(object.Forward().x, 1, 1e-4);
    EXPECT_NEAR(depth.waveDistance, 6, 1e-3);
    EXPECT_TRUE(camera.Effect);

    depth.waveActive = false;
    RunFrames();
    EXPECT_EQ(depth.waveDistance, 0);
}

class LevelSplineTest : public EngineTest {};

TEST_F(LevelSplineTest, LaysItsTriggersAndItsRoadRoundABend) {
    SceneObject& object = Scene().AddChild("Spline");
    SceneObject& triggers = object.AddChild("Triggers");
    SceneObject& road = object.AddChild("Road");
    // Away from the origin, the road shows whether vertices are stored in its own space; world
    // positions would be shifted by 7 on each axis.
    road.SetPosition({7, 7, 7});
    auto& spline = object.Add<LevelSpline>(
        {._splineComptuter = object.Add<SplinePath>(std::vector<Vec3>{{0, 0, 0}, {10, 0, 40}, {50, 0, 50}}),
         ._splineMesh = road.Add<SplineMesh>(std::vector<Vec2>{{-2, 0}, {2, 0}}),
         ._splineTrigger = triggers.Add<SplineTrigger>()});
    RunFrames();
    spline.SplineChangedEditor();

    ASSERT_EQ(triggers.Children().size(), 50u);
    const SceneObject& last = *triggers.Children().back();
    EXPECT_NEAR(spline.Path().Project(last.Position()).Percent, 0.98, 1e-3);
    EXPECT_GT(glm::dot(last.Forward(), spline.GetForwardFromWorldPosition(last.Position())), 0.999);

    const std::vector<MeshVertex>& vertices = road.Get<MeshRenderer>()->Mesh->Vertices();
    ASSERT_FALSE(vertices.empty());
    for (const MeshVertex& vertex : vertices) {
        const Vec3 corner = road.Position() + vertex.Position;
        // Both points of the cross-section lie 2 from the centre line, so each vertex must too,
        // also in the bend.
        ASSERT_NEAR(glm::distance(corner, spline.Path().Project(corner).Position), 2, 0.05);
        ASSERT_GT(vertex.Normal.y, 0.99);
    }
}

class EmptyConfigurationTest : public EngineTest {};

TEST_F(EmptyConfigurationTest, WithoutMapsOrNamesNothingDividesByZero) {
    ConfigFinder::Package([] {
        return MakeAsset(
            ConfigFinder({._playerConfig = MakeAsset(PlayerConfig{}), ._levelsConfig = MakeAsset(LevelsConfig{})}));
    });
    auto& levels = Scene().Add<LevelController>();

    levels.Initiate();
    EXPECT_TRUE(Logged.Has("Cannot load maps as none are defined!"));
    EXPECT_TRUE(levels.IsLoading());
    EXPECT_EQ(levels.ZoneIndexFromLevel(7), 0);
    EXPECT_FALSE(levels.MapConfigFromLevel(7));
    EXPECT_EQ(Scene().Add<AIManager>().RandomUniqueName(), "");
}

TEST(SphericalCoordinates, ComeBackFromEverySide) {
    // The zero vector has no direction, so its angles must still come out finite for the trip back
    // to give zero.
    for (const Vec3& point : {Vec3(0, 0, 1), Vec3(0, 2, -1), Vec3(-3, 1, 2), Vec3(3, -1, -2), Vec3(0)}) {
        EXPECT_LT(glm::distance(SphericalCoordinates::CartesianToSpherical(point).ToCartesian(), point), 1e-5);
    }
}

}  // namespace
}  // namespace Halvex
