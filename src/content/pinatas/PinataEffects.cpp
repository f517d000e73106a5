/*
 * Describes the particle effects of a pinata as plain ParticleEffect values and stacks them on
 * scene objects. Small builders return one effect each, with counts, speeds or sizes as parameters
 * where the callers differ. The Add functions below put the supporting effects on with AddLayer
 * and add the main one to the object itself, and it is the main system that they return. Callers
 * thus hold a single system per effect and get no handle on the layers.
 */
#include "content/pinatas/PinataEffects.h"

#include "content/pinatas/PinataModels.h"
#include "content/world/EffectParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

using namespace EffectParts;
using namespace PartyColors;

constexpr Color WarmLight = Color::Hex(0xFFE9A0);

// Starts from Confetti(), so whatever is not set here keeps the confetti's value. `speed` is the
// fastest scrap and the slowest has 30% of it: 8 gives 2.4 to 8.
ParticleEffect Scraps(int count, float speed, std::vector<Color> palette) {
    ParticleEffect scraps = Confetti();
    scraps.Burst = count;
    scraps.Radius = 1.1f;
    scraps.Speed = {speed * 0.3f, speed};
    scraps.Size = {0.12f, 0.22f};
    scraps.Palette = std::move(palette);
    scraps.Bounce = 0;
    return scraps;
}

ParticleEffect Stars(int count, float speed) {
    return {.Sprite = "particles/star",
            .Burst = count,
            .Shape = EmitterShape::Circle,
            .Radius = 0.9f,
            .Lifetime = {0.5f, 1},
            .Speed = {speed * 0.4f, speed},
            .Size = {0.35f, 0.7f},
            .Angle = AnyAngle,
            .Spin = {-300, 300},
            .Palette = {Gold, Cream},
            .Drag = 3,
            .SizeOverLife = {0.6f, 1, 0.8f, 0}};
}

// A single glow that stands still, swells from 0.6 of its size to the whole and fades out.
// AddUpgradeGlow also uses it as the starting point of its halo.
ParticleEffect Flash(float size, float seconds) {
    return {.Sprite = "particles/glow",
            .Additive = true,
            .Burst = 1,
            .Lifetime = seconds,
            .Speed = 0,
            .Size = size,
            .Palette = {WarmLight},
            .SizeOverLife = {0.6f, 1, 1},
            .ColorOverLife = {Colors::White, Faded}};
}

// Sweets fall, bounce and lie about for 14 to 16 seconds, far longer than the other effects here.
// The repeated whites hold off the fade until the end of that time.
ParticleEffect Sweets() {
    return {.Sprite = "particles/sweet",
            .Burst = 46,
            .Radius = 0.8f,
            .Lifetime = {14, 16},
            .Speed = {2, 6},
            .Size = {0.5f, 0.75f},
            .Angle = AnyAngle,
            .Spin = {-400, 400},
            .Palette = Rainbow(),
            .Gravity = 14,
            .Drag = 0.7f,
            .Bounce = 0.5f,
            .ColorOverLife = {Colors::White, Colors::White, Colors::White, Colors::White, Colors::White, Faded}};
}

// Sets neither Burst nor Rate, so the caller decides how many rays there are. Facing along the
// flight makes the long sprites point away from the middle.
ParticleEffect Rays() {
    return {.Sprite = "particles/ray",
            .Additive = true,
            .Facing = ParticleFacing::Flight,
            .Shape = EmitterShape::Circle,
            .Radius = 2.6f,
            .Lifetime = {0.7f, 1.1f},
            .Speed = {0.6f, 1.6f},
            .Size = {0.6f, 1.1f},
            .Aspect = 6,
            .Palette = {WarmLight, Gold, Cream},
            .SizeOverLife = {0.7f, 1, 1.15f},
            .ColorOverLife = {Faded, Colors::White.WithAlpha(0.8f), Colors::White.WithAlpha(0.6f), Faded}};
}

}  // namespace

ParticleSystem& AddPinataHit(SceneObject& object, const std::vector<Color>& paper) {
    AddLayer(object, Stars(4, 9));
    return object.Add<ParticleSystem>(Scraps(28, 8, paper));
}

// The sweets outlast the returned scraps' companions by many seconds, so an object removed soon
// after the flash would take them with it.
ParticleSystem& AddPinataBurst(SceneObject& object, const std::vector<Color>& paper) {
    AddLayer(object, Flash(12, 0.5f));
    AddLayer(object, Shockwave(10, Cream));
    AddLayer(object, Stars(20, 14));
    AddLayer(object, Sweets());
    return object.Add<ParticleSystem>(Scraps(300, 13, paper));
}

ParticleSystem& AddUpgradeGlow(SceneObject& object) {
    ParticleEffect halo = Flash(8, 0.9f);
    // Turns the single flash into a steady halo. At 4 a second, each living 0.9 seconds, three or
    // four overlap, and because each fades in as well as out, no pulse is seen.
    halo.Burst = 0;
    halo.Rate = 4;
    halo.Looping = true;
    halo.ColorOverLife = {Faded, Colors::White.WithAlpha(0.3f), Faded};
    AddLayer(object, halo).SetLocalPosition(Axis::Forward);
    // Negative speeds draw the sparkles inwards. The fastest covers 4.5 * 0.7 = 3.15 in its life,
    // so one from the rim at 3.6 vanishes before it gets to the centre.
    return object.Add<ParticleSystem>(ParticleEffect{.Sprite = "particles/sparkle",
                                                     .Additive = true,
                                                     .Rate = 45,
                                                     .Looping = true,
                                                     .Shape = EmitterShape::Circle,
                                                     .Radius = 3.6f,
                                                     .Lifetime = 0.7f,
                                                     .Speed = {-4.5f, -2.5f},
                                                     .Size = {0.35f, 0.75f},
                                                     .Palette = {WarmLight, Cream},
                                                     .SizeOverLife = {0, 1, 1, 0}});
}

ParticleSystem& AddUpgradeRays(SceneObject& object) {
    return object.Add<ParticleSystem>(Rays());
}

ParticleSystem& AddUpgradeBurst(SceneObject& object, const std::vector<Color>& paper) {
    ParticleEffect glory = Rays();
    // 16 rays at once and then 12 a second for 3 seconds, about 52 in all.
    glory.Burst = 16;
    glory.Rate = 12;
    glory.Duration = 3;
    AddLayer(object, glory).SetLocalPosition(Axis::Forward);
    // Lies on the opposite side of the object from the rays, so the two layers enclose the pinata
    // between them.
    AddLayer(object, Flash(26, 0.7f)).SetLocalPosition(Axis::Forward * -2.5f);
    AddLayer(object, Shockwave(14, Cream));
    AddLayer(object, Stars(28, 16));
    return object.Add<ParticleSystem>(Scraps(220, 14, paper));
}

}  // namespace Halvex
