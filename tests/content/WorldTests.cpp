/*
 * Builds the scenery and the track's look and inspects the resulting meshes instead of a picture.
 * One test keeps the scenery clear of the track, the other measures the paved surface against the
 * floor areas it was built from.
 */
#include "content/world/Scenery.h"
#include "content/world/TrackLook.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

class Worlds : public EngineTest {};

TEST_F(Worlds, NoSceneryStandsInTheWidestTrack) {
    for (const World world : {World::Lagoon, World::Candy, World::Canyon, World::Aurora}) {
        SceneObject& map = Scene().AddChild("Map");
        AddScenery(map, world);

        for (const MeshRenderer* stretch : map.GetAllInChildren<MeshRenderer>()) {
            const float seaLevel = stretch->Object().Position().y;
            // Fails on a vertex less than 9 from the middle line and higher than -1. Mesh heights
            // are relative to their object, so its height is added first.
            ASSERT_TRUE(std::ranges::none_of(stretch->Mesh->Vertices(), [seaLevel](const MeshVertex& vertex) {
                return std::abs(vertex.Position.x) < 9 && vertex.Position.y + seaLevel > -1;
            })) << EnumName(world);
        }
    }
}

TEST_F(Worlds, TheCausewayIsSeenExactlyWhereThereIsFloor) {
    // Bounds in x, then in z. Together they cover 14 by 164 with a hole of 5 by 6, which the two
    // narrow strips pass on either side.
    const TrackArea areas[] = {{-7, 7, -31, 21}, {-7, -2, 21, 27}, {3, 7, 21, 27}, {-7, 7, 27, 133}};
    AddTrackLook(Scene(), World::Lagoon, areas);

    float paved = 0;
    for (const auto& component : Scene().FindChild("Causeway")->Components()) {
        const Mesh& mesh = *dynamic_cast<MeshRenderer&>(*component).Mesh;
        for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
            const auto corner = [&](size_t offset) { return mesh.Vertices()[mesh.Indices()[i + offset]].Position; };
            const Vec3 middle = (corner(0) + corner(1) + corner(2)) / 3.0f;
            // Half the cross product's height is the signed area of a flat triangle. One facing
            // down would subtract, and an overlap would count twice, so either spoils the sum.
            if (middle.y == 0) paved += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
            const bool isInPit = middle.x > -2 && middle.x < 3 && middle.z > 21 && middle.z < 27;
            EXPECT_FALSE(isInPit && middle.y >= 0);
        }
    }
    EXPECT_NEAR(paved, 14 * 164 - 5 * 6, 0.1f);
}

}  // namespace
}  // namespace Halvex
