#pragma once

#include <array>
#include <cstdint>

#include "base/Math.h"

namespace Halvex {

/// What one camera sees in one frame.
struct View {
    Pose Eye;
    Mat4 ViewProjection;
    /// Of the target, in pixels.
    glm::ivec2 Size{1};
    uint32_t LayerMask = ~0u;
    /// A view into a texture is drawn upside down, so that the texture has its top row first like any other.
    bool UpsideDown = false;

    bool ShowsLayer(int layer) const { return (LayerMask >> layer & 1) != 0; }
};

/// The six planes around what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Halvex
