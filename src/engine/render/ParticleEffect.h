#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"

namespace Halvex {

/// Each particle takes its own value from between the two.
struct Spread {
    constexpr Spread(float value) : From(value), To(value) {}
    constexpr Spread(float from, float to) : From(from), To(to) {}

    float From;
    float To;
};

/// Where particles start and which way they fly, in the emitter's own axes.
enum class EmitterShape {
    /// Within `Radius`, outwards.
    Sphere,
    /// On a disc of `Radius`, up to `ConeAngle` away from +y.
    Cone,
    /// On a circle of `Radius` in the xy plane, outwards: a burst on the canvas.
    Circle,
    /// On a circle of `Radius` in the xz plane, outwards: a puff along the ground.
    Ring,
    /// Within `BoxSize`, up to `ConeAngle` away from +y.
    Box
};

enum class ParticleFacing {
    Camera,
    /// Turns over in the air, like confetti.
    Tumbling,
    /// Faces the camera with its top in the direction of flight.
    Flight,
    /// Lies level.
    Up
};

/// The recipe of a particle effect. Lengths are in world units, whatever the emitter's scale.
struct ParticleEffect {
    /// An SVG under assets/sprites, without its ending; plain rectangles when empty. There are "particles/dot",
    /// "particles/glow", "particles/puff", "particles/ray", "particles/ring", "particles/sparkle", "particles/star".
    std::string Sprite;
    bool Additive = false;
    ParticleFacing Facing = ParticleFacing::Camera;

    /// Playing emits `Burst` particles at once, then `Rate` a second for `Duration`.
    int Burst = 0;
    float Rate = 0;
    /// More of them for each unit that the emitter travels meanwhile.
    float PerDistance = 0;
    float Duration = 1;
    bool Looping = false;
    bool PlayOnEnable = false;
    int MaxParticles = 400;

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    float ConeAngle = 25;
    Vec3 BoxSize{1};

    Spread Lifetime = 1;
    Spread Speed = 1;
    Spread Size = 0.2f;
    /// Height over width.
    float Aspect = 1;
    Spread Angle = 0;
    /// Degrees a second.
    Spread Spin = 0;
    /// Each particle takes one of these at random.
    std::vector<Color> Palette{Colors::White};

    /// Downward acceleration.
    float Gravity = 0;
    /// How quickly speed is lost, per second.
    float Drag = 0;
    /// The share of its speed that a particle keeps when it meets the collision plane.
    float Bounce = 0.35f;

    /// Factors, spaced evenly from birth to death.
    std::vector<float> SizeOverLife{1};
    std::vector<Color> ColorOverLife{Colors::White};
};

/// One live particle, in world space.
struct Particle {
    Vec3 Position;
    Vec3 Velocity;
    float Age = 0;
    float Lifetime = 1;
    float Size = 1;
    float Angle = 0;
    float Spin = 0;
    Vec3 TumbleAxis = Axis::Up;
    Halvex::Color Color;
};

}  // namespace Halvex
