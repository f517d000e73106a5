#pragma once

#include <vector>

#include "base/Math.h"

namespace Halvex {

struct SplineSample {
    Vec3 Position;
    Vec3 Forward = Axis::Forward;
    Vec3 Right = Axis::Right;
    /// The share of the spline's length that lies behind it.
    float Percent = 0;
};

/// A smooth curve through points. It never banks: its right is always level.
class Spline {
public:
    Spline() : Spline({Vec3(0), Axis::Forward}) {}
    /// Throws unless there are at least two points, each apart from the one before it.
    explicit Spline(const std::vector<Vec3>& points);

    float Length() const { return _length; }
    /// `percent` is held within 0 to 1.
    SplineSample Evaluate(float percent) const;
    /// The sample nearest to the position.
    SplineSample Project(Vec3 position) const;
    /// Close enough together to be joined by straight lines.
    const std::vector<SplineSample>& Samples() const { return _samples; }

private:
    std::vector<SplineSample> _samples;
    float _length = 0;
};

}  // namespace Halvex
