#pragma once

#include "base/Math.h"
#include "engine/render/GpuHandle.h"

namespace Halvex {

class Camera;

/// The depths that the sun sees, over the near part of a camera's view.
class ShadowMap {
public:
    explicit ShadowMap(int resolution) : _resolution(resolution) {}

    /// Keeps its size, and moves by whole texels only, so that shadows hold still while the camera moves.
    void Fit(const Camera& camera, const Pose& eye, Vec3 sunDirection);

    /// From the world to the sun's clip space.
    const Mat4& Projection() const { return _projection; }
    /// In world units.
    float TexelSize() const { return _texelSize; }

    void BeginDrawing();
    void Bind(int unit) const;

private:
    void Create();

    int _resolution;
    Mat4 _projection;
    float _texelSize = 0;
    GpuHandle _framebuffer;
    GpuHandle _depth;
};

}  // namespace Halvex
