/*
 * Builds solids with `MeshBuilder` and compares the volume that their triangles enclose with the
 * one known from geometry. It also checks that the triangles and their normals face the same way.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshBuilder.h"

namespace Halvex {
namespace {

// A face that is missing or inside out changes the enclosed volume.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    const auto round = [] { return MeshBuilder().Sides(64); };
    const std::vector<Vec2> letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The expected volumes are those of the ideal solids. The L has an area of 4 and a depth of 2,
    // which makes 8. Mirroring with a scale of -2 doubles the box's 6 to 12, and would turn its
    // faces inside out if their winding were left as it is.
    const struct {
        const char* Name;
        MeshBuilder Shape;
        float Volume;
    } cases[] = {
        {"box", MeshBuilder().Box({1, 2, 3}, {{5, 6, 7}, Euler(10, 20, 30)}), 6},
        {"mirrored box", MeshBuilder().Push({.Scale = {-2, 1, 1}}).Box({1, 2, 3}), 12},
        {"bevelled box", MeshBuilder().BevelledBox({2, 2, 2}, 0.1f, {{1, 2, 3}}), 7.885f},
        {"concave outline", MeshBuilder().Extrude(letterL, 2), 8},
        {"faceted sphere", round().Faceted().Sphere(1), 4 * Pi / 3},
        {"capsule", round().Capsule(1, 4), 10 * Pi / 3},
        {"cone", round().Cone(1, 0, 3), Pi},
        {"cylinder", round().Cylinder(1, 2), 2 * Pi},
        {"torus", round().Torus(2, 1), 8 * std::sqrt(2.0f) * Pi},
    };
    for (const auto& [name, shape, expected] : cases) {
        const SharedMesh mesh = shape.Build();
        float volume = 0;
        bool normalsAgree = true;
        for (size_t i = 0; i < mesh->Indices().size(); i += 3) {
            const auto corner = [&](size_t offset) { return mesh->Vertices()[mesh->Indices()[i + offset]]; };
            const Vec3 a = corner(0).Position, b = corner(1).Position, c = corner(2).Position;
            // Each triangle forms a tetrahedron with the origin, whose volume is negative if the
            // triangle faces the origin. The surplus cancels out in the sum, so the solid may lie
            // anywhere.
            volume += glm::dot(a, glm::cross(b, c)) / 6;
            // Above 0.5 means less than 60 degrees apart, which leaves room for normals smoothed
            // across faces.
            normalsAgree &= glm::dot(FaceNormal(a, b, c), corner(0).Normal) > 0.5f;
        }
        // One percent allows for round shapes being made of flat pieces.
        EXPECT_NEAR(volume, expected, expected * 0.01f) << name;
        EXPECT_TRUE(normalsAgree) << name;
    }
}

}  // namespace
}  // namespace Halvex
