#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace Halvex {

/// A spline in a scene. Its points are in world space.
class SplinePath : public Component, public Spline {
public:
    using Spline::Spline;
};

/// Draws a road along a spline, through the `MeshRenderer` of its object.
class SplineMesh : public Component {
public:
    /// The road's cross-section as (right, up) points, from left to right over its top.
    explicit SplineMesh(std::vector<Vec2> profile) : _profile(std::move(profile)) {}

    void SetPath(const SplinePath& path) { _path = path; }
    void Rebuild();

private:
    std::vector<Vec2> _profile;
    Ref<const SplinePath> _path;
};

}  // namespace Halvex
