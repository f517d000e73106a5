/*
 * Computes the moving band of the glint from the clock and the widget's world bounds, and passes
 * it down in the cascade.
 */
#include "engine/widgets/Effects.h"

#include "engine/device/Clock.h"

namespace Halvex {
namespace {

constexpr float GlintPeriod = 2.6f;
constexpr float GlintSweepTime = 0.8f;
constexpr Vec2 GlintDirection{0.9f, -0.44f};
/// As a share of the way that it travels.
constexpr float GlintWidth = 0.14f;

}  // namespace

void Shine::Affect(Cascade& cascade) const {
    const Rect bounds = Rectangle().WorldBounds();
    // At 3 seconds this is 0.4 / 0.8, halfway across; past 1 it rests until the next period.
    const float progress = std::fmod(Clock::Time(), GlintPeriod) / GlintSweepTime;
    if (progress > 1 || bounds.IsEmpty()) return;

    const float from = glm::dot(bounds.At(Align::TopLeft), GlintDirection);
    const float to = glm::dot(bounds.At(Align::BottomRight), GlintDirection);
    const float width = (to - from) * GlintWidth;
    // Packed so that the dot product with (x, y, 1) is 0 in the middle of the band and 1 a width
    // further on. The sweep starts and ends one width outside the corners.
    cascade.Glint = Vec3(GlintDirection, -Lerp(from - width, to + width, progress)) / width;
}

}  // namespace Halvex
