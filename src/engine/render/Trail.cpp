/*
 * Keeps a list of aging points, oldest first, and draws them as a chain of quads. `Advance` drops
 * the expired ones and adds one at the object; `Submit` joins neighbors within a ribbon, and
 * `HalfWidthAt` tells how far each joint reaches to its sides.
 */
#include "engine/render/Trail.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Gpu.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

void Trail::Submit(DrawQueue& queue) const {
    std::vector<SpriteVertex>& vertices = queue.Sprites(Gpu::Get().SpriteTexture({}));
    const auto addJoint = [&](size_t index, float side) {
        const Point& point = _points[index];
        const Vec3 half = HalfWidthAt(index, queue.CurrentView().Eye.Position) * side;
        const Pixel color = Pixel::From(Lerp(StartColor, EndColor, point.Age / Lifetime));
        vertices.push_back({point.Position - half, {}, color});
        vertices.push_back({point.Position + half, {}, color});
    };
    for (size_t i = 1; i < _points.size(); ++i) {
        if (_points[i].StartsRibbon) continue;
        // The side flips between the two joints, so that the four corners run around the quad
        // instead of crossing over.
        addJoint(i - 1, 1);
        addJoint(i, -1);
    }
}

void Trail::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void Trail::Advance(float seconds) {
    for (Point& point : _points) point.Age += seconds;
    std::erase_if(_points, [this](const Point& point) { return point.Age >= Lifetime; });

    // A new ribbon starts when emission has just resumed, or when every earlier point has expired.
    const bool continues = std::exchange(_wasEmitting, Emitting) && !_points.empty();
    if (!Emitting) return;

    // The last point rides on the object, and is left behind once it is far enough from the one before it.
    const size_t count = _points.size();
    // With a spacing of 0.25, a last point 0.2 from its neighbor is replaced; one 0.3 away stays,
    // and a new one is added.
    const bool lastIsRiding = continues && count >= 2 && !_points.back().StartsRibbon &&
                              glm::distance(_points[count - 2].Position, _points.back().Position) < Spacing;
    if (lastIsRiding) _points.pop_back();
    _points.push_back({Object().DrawPose().Position, 0, !continues});
}

Vec3 Trail::HalfWidthAt(size_t index, Vec3 eye) const {
    const Point& point = _points[index];
    const bool endsRibbon = index + 1 == _points.size() || _points[index + 1].StartsRibbon;
    // Expiry can take a ribbon's first point, so index 0 counts as a start even without the mark.
    const Vec3 before = _points[index == 0 || point.StartsRibbon ? index : index - 1].Position;
    const Vec3 after = _points[endsRibbon ? index : index + 1].Position;
    const Vec3 across = Normalized(glm::cross(after - before, Flat ? Axis::Up : eye - point.Position));
    return across * (Lerp(StartWidth, EndWidth, point.Age / Lifetime) / 2);
}

}  // namespace Halvex
