/*
 * Checks that a spline is sampled by share of its length and that a point beside it projects back
 * to the right sample.
 */
#include "engine/spline/Spline.h"

#include <gtest/gtest.h>

namespace Halvex {
namespace {

TEST(Spline, PercentsFollowLengthHoweverThePointsAreSpaced) {
    const Spline line({{0, 0, 0}, {0, 0, 1}, {0, 0, 100}});

    // Shares outside 0 to 1 are clamped, and the point at z = 1 draws no samples towards itself.
    for (const auto& [percent, z] : {std::pair(-1.0f, 0), {0.25f, 25}, {0.98f, 98}, {2.0f, 100}}) {
        EXPECT_NEAR(line.Evaluate(percent).Position.z, z, 1e-3) << percent;
        EXPECT_EQ(line.Evaluate(percent).Right, Axis::Right);
    }
}

TEST(Spline, ProjectsAPointBesideABendBackOntoItsSample) {
    const Spline bend({{0, 0, 0}, {0, 0, 30}, {20, 0, 50}, {50, 0, 50}});
    const SplineSample sample = bend.Evaluate(0.5f);

    const SplineSample projected = bend.Project(sample.Position + sample.Right * 2.0f);

    EXPECT_NEAR(projected.Percent, 0.5, 0.005);
    // The bend is symmetrical, so its middle points halfway between forward and right.
    EXPECT_NEAR(SignedAngle(Axis::Forward, projected.Forward, Axis::Up), 45, 2);
    EXPECT_FLOAT_EQ(bend.Project({90, 0, 50}).Percent, 1);
    EXPECT_THROW(Spline({Vec3(1), Vec3(1)}), std::invalid_argument);
}

}  // namespace
}  // namespace Halvex
