/*
 * Sweeps the profile along the path's samples and gives the mesh to the object's renderer,
 * whenever Rebuild is called; SetPath alone changes no mesh.
 */
#include "engine/spline/SplineComponents.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

void SplineMesh::Rebuild() {
    const auto corner = [this](const SplineSample& sample, size_t index) {
        const Vec3 up = glm::cross(sample.Forward, sample.Right);
        const Vec2 offset = _profile[index];
        // The samples are in world space and the mesh in the object's, so moving the object
        // afterwards takes the road off its path until the next Rebuild.
        return Object().WorldPose().InverseTransformPoint(sample.Position + sample.Right * offset.x + up * offset.y);
    };

    MeshBuilder road;
    const std::vector<SplineSample>& samples = _path->Samples();
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        for (size_t side = 0; side + 1 < _profile.size(); ++side) {
            // Four profile points make three quads between each two samples.
            road.Quad(corner(samples[i], side), corner(samples[i + 1], side), corner(samples[i + 1], side + 1),
                      corner(samples[i], side + 1));
        }
    }
    Object().GetOrAdd<MeshRenderer>().Mesh = road.Build();
}

}  // namespace Halvex
