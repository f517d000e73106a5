/*
 * Turns points into a chain of samples and answers every query from that chain, not from the
 * curve. The constructor samples a cubic between each two neighbouring points and measures the
 * length along the samples. Evaluate finds a place by its share of the length, Project by its
 * distance from a position, and both blend two neighbouring samples.
 */
#include "engine/spline/Spline.h"

#include <limits>
#include <stdexcept>

namespace Halvex {
namespace {

constexpr int SamplesPerSpan = 12;

SplineSample Heading(Vec3 position, Vec3 direction, float percent) {
    const Vec3 forward = Normalized(direction);
    // The cross product with the up axis has no upward part, which keeps the right side level
    // however steep the curve is.
    return {position, forward, Normalized(glm::cross(Axis::Up, forward)), percent};
}

SplineSample Between(const SplineSample& from, const SplineSample& to, float t) {
    return Heading(Lerp(from.Position, to.Position, t), Lerp(from.Forward, to.Forward, t),
                   Lerp(from.Percent, to.Percent, t));
}

Vec3 DirectionAt(const std::vector<Vec3>& points, size_t index) {
    // Runs from the point before to the point after; at either end the point itself stands in for
    // the missing neighbour. Both spans at a point use this same direction, so the curve has no
    // kink there.
    return Normalized(points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1]);
}

/// A cubic whose handles are as long as a third of its own span, so that uneven spacing makes no loops.
SplineSample OnSpan(const std::vector<Vec3>& points, size_t span, float t) {
    const Vec3 start = points[span];
    const Vec3 end = points[span + 1];
    const float handle = glm::distance(start, end) / 3;
    const Vec3 leaving = start + DirectionAt(points, span) * handle;
    const Vec3 arriving = end - DirectionAt(points, span + 1) * handle;

    // Repeated blending of the four control points. The last two blends, `behind` and `ahead`, lie
    // on the tangent, so their difference gives the heading.
    const Vec3 middle = Lerp(leaving, arriving, t);
    const Vec3 behind = Lerp(Lerp(start, leaving, t), middle, t);
    const Vec3 ahead = Lerp(middle, Lerp(arriving, end, t), t);
    return Heading(Lerp(behind, ahead, t), ahead - behind, 0);
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points) {
    if (points.size() < 2 || std::ranges::adjacent_find(points) != points.end()) {
        throw std::invalid_argument("A spline needs at least two points, each apart from the one before it");
    }

    _samples.push_back(OnSpan(points, 0, 0));
    for (size_t span = 0; span + 1 < points.size(); ++span) {
        // Starts at 1 because the sample at 0 is the end of the span before. Three points make 2 *
        // 12 + 1 = 25 samples.
        for (int i = 1; i <= SamplesPerSpan; ++i) {
            SplineSample sample = OnSpan(points, span, static_cast<float>(i) / SamplesPerSpan);
            _length += glm::distance(sample.Position, _samples.back().Position);
            sample.Percent = _length;
            _samples.push_back(sample);
        }
    }
    // Until here Percent held the distance covered so far; the total is known only now.
    for (SplineSample& sample : _samples) sample.Percent /= _length;
}

SplineSample Spline::Evaluate(float percent) const {
    // The first and last samples are left out of the search, so `to` is at least the second sample
    // and at most the last, and `from` exists for any input.
    const auto to =
        std::ranges::lower_bound(_samples.begin() + 1, _samples.end() - 1, percent, {}, &SplineSample::Percent);
    const auto from = to - 1;
    return Between(*from, *to, (percent - from->Percent) / (to->Percent - from->Percent));
}

SplineSample Spline::Project(Vec3 position) const {
    size_t nearest = 0;
    float nearestShare = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < _samples.size(); ++i) {
        const Vec3 from = _samples[i].Position;
        const Vec3 along = _samples[i + 1].Position - from;
        // How far along the segment the closest point lies, held to its ends: 1 unit along a
        // segment of 2 gives 2 / 4 = 0.5.
        const float share = Clamp01(glm::dot(position - from, along) / glm::dot(along, along));
        const float distance = glm::distance(position, from + along * share);
        if (distance >= nearestDistance) continue;
        nearest = i;
        nearestShare = share;
        nearestDistance = distance;
    }
    return Between(_samples[nearest], _samples[nearest + 1], nearestShare);
}

}  // namespace Halvex
