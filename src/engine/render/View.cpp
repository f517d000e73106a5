/*
 * Cuts the planes of a frustum out of a matrix, facing inward, and rejects a box only when it lies
 * wholly behind one of them.
 */
#include "engine/render/View.h"

namespace Halvex {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // Clip space keeps -w <= x <= w, so sides 0 and 1 are w + x and w - x.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        _planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(_planes, [&box](Vec4 plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, box.Center) + plane.w >= -glm::dot(glm::abs(normal), box.Extents);
    });
}

}  // namespace Halvex
