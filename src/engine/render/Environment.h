#pragma once

#include <memory>

#include "base/Color.h"
#include "base/Math.h"

namespace Halvex {

class Mesh;

/// What lies behind everything: a gradient upwards from the horizon.
struct Sky {
    Color Zenith = Color::Hex(0x3D9BFF);
    Color Horizon = Color::Hex(0xCDEFFF);
    /// Sun, stars and far clouds: a translucent mesh around the eye, painted in the order of its triangles.
    std::shared_ptr<const Mesh> Backdrop;
};

struct Fog {
    bool Enabled = false;
    /// The distances from the camera between which things fade away.
    float Start = 30;
    float End = 80;
    /// Fog is `High` from `Center` up and turns to `Low` beneath it: 0 is straight down, 0.5 the horizon.
    Color High;
    Color Low;
    float Center = 0.5f;
    /// Things sink into `Low` over `VerticalDistance` below the height `VerticalStart`; never for a distance of 0.
    float VerticalStart = -10;
    float VerticalDistance = 0;
    /// Fades things into the sky behind them, in place of `High`.
    bool FromSky = false;
};

/// The air and the surroundings that a camera sees things in.
struct Environment {
    /// The light in the shade. The sun adds what is missing to white, and a little warmth.
    Color Ambient{0.62f, 0.66f, 0.8f};
    Halvex::Fog Fog;
    std::shared_ptr<const Halvex::Sky> Sky;
    /// What glossy surfaces mirror at their rims; white without one.
    std::shared_ptr<const Halvex::Sky> Reflections;
};

/// Light from one direction.
struct Sunlight {
    /// The way in which the light travels.
    Vec3 Direction{0.35f, -0.7f, 0.6f};
    Halvex::Color Color{1, 0.98f, 0.93f};
    float Intensity = 1;
    bool Shadows = false;
    /// How much of the sun's light a shadow takes away.
    float ShadowStrength = 1;
};

/// All that lights one view. As it stands it suits a stage seen along +z: bright, and without fog.
struct Lighting {
    Sunlight Sun;
    Halvex::Environment Environment;
};

}  // namespace Halvex
