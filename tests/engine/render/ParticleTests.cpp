/*
 * Plays particle effects on engine time and counts the particles alive after a chosen span. The
 * spans lie clear of the moments when something begins or ends, so rounding cannot change a count.
 */
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

class Particles : public EngineTest {};

TEST_F(Particles, PlayingAgainChangesNothingUntilTheEffectIsOver) {
    SceneObject& object = Scene().AddChild("Effect");
    auto& burst = object.Add<ParticleSystem>(ParticleEffect{.Burst = 5, .Lifetime = 1});
    auto& layer = object.AddChild("Layer").Add<ParticleSystem>(ParticleEffect{.Burst = 2, .Lifetime = 0.1f});

    // Playing an effect also plays the systems on its child objects, which is why the layer has
    // particles without a call of its own.
    burst.Play();
    EXPECT_EQ(layer.Particles().size(), 2u);
    RunSeconds(0.5);
    // The burst lives for 1 s, so half way through this call adds nothing. The layer's particles
    // died after 0.1 s and do not come back either, as the effect counts as a whole.
    burst.Play();
    EXPECT_EQ(burst.Particles().size(), 5u);
    EXPECT_EQ(layer.Particles().size(), 0u);

    RunSeconds(0.6);
    EXPECT_FALSE(burst.IsPlaying());
    burst.Play();
    EXPECT_EQ(burst.Particles().size(), 5u);
}

TEST_F(Particles, ALoopEmitsAtItsRateUntilStoppedAndVanishesWithItsObject) {
    auto& loop = Scene().AddChild("Effect").Add<ParticleSystem>(
        ParticleEffect{.Rate = 10, .Looping = true, .PlayOnEnable = true, .Lifetime = 9});

    // At 10 a second, 2.05 s give 20 particles, with the next one half due. A lifetime of 9 s
    // keeps them all alive until they are counted.
    RunSeconds(2.05);
    loop.Stop();
    RunSeconds(1);
    EXPECT_EQ(loop.Particles().size(), 20u);

    loop.Object().SetActive(false);
    EXPECT_TRUE(loop.Particles().empty());
}

TEST_F(Particles, StayAboveTheirCollisionPlane) {
    SceneObject& floor = Scene().AddChild("Floor");
    floor.SetPosition({0, -1, 0});
    auto& rain = Scene().AddChild("Effect").Add<ParticleSystem>(ParticleEffect{.Lifetime = 9, .Gravity = 20});
    rain.SetCollisionPlane(floor);

    rain.Emit(10);
    RunSeconds(3);

    ASSERT_EQ(rain.Particles().size(), 10u);
    // The particles must have come to rest at the floor's height of -1, and not merely be
    // somewhere above it.
    for (const Particle& particle : rain.Particles()) EXPECT_NEAR(particle.Position.y, -1, 0.02f);
}

}  // namespace
}  // namespace Halvex
