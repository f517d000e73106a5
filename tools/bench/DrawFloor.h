#pragma once

#include "engine/render/GpuHandle.h"
#include "engine/render/Mesh.h"

namespace Halvex::Bench {

/// The yardstick for drawing: so many instanced meshes of 600 triangles, with one 1024 shadow map and a ground for
/// the shadows to fall on, in the plainest shaders and without the renderer.
class DrawFloor {
public:
    explicit DrawFloor(int count);

    /// Draws into the window.
    void Draw() const;

private:
    void DrawMesh(const GpuHandle& program, const Mesh& mesh, int count) const;

    int _count;
    SharedMesh _figure;
    SharedMesh _ground;
    GpuHandle _shadowProgram;
    GpuHandle _litProgram;
    GpuHandle _shadowFramebuffer;
    GpuHandle _shadowMap;
};

}  // namespace Halvex::Bench
