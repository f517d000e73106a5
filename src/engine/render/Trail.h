#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/render/Drawable.h"

namespace Halvex {

/// A ribbon that its object leaves behind, and that fades with age.
class Trail : public Drawable {
public:
    void Clear() { _points.clear(); }

    void Submit(DrawQueue& queue) const override;

    /// Switched off and on again, it leaves a gap.
    bool Emitting = true;
    float Lifetime = 0.5f;
    float StartWidth = 0.3f;
    float EndWidth = 0;
    Color StartColor;
    Color EndColor = Colors::White.WithAlpha(0);
    /// The distance between the ribbon's joints.
    float Spacing = 0.25f;
    /// Lies level like a tyre mark, where it would otherwise face the camera.
    bool Flat = false;

private:
    struct Point {
        Vec3 Position;
        float Age = 0;
        bool StartsRibbon = false;
    };

    void OnDisable() override;
    void Advance(float seconds) override;

    Vec3 HalfWidthAt(size_t index, Vec3 eye) const;

    std::vector<Point> _points;
    bool _wasEmitting = false;
};

}  // namespace Halvex
