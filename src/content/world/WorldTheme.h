#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "content/world/World.h"

namespace Halvex {

class MeshBuilder;
class Random;

/// Models one piece of scenery that stands on the origin, a little different each time.
using SceneryModel = void (*)(MeshBuilder& mesh, Random& random);

/// Everything that makes one world look unlike the others.
struct WorldTheme {
    /// The height of the water or cloud that the causeway crosses.
    static constexpr float SeaLevel = -4;

    struct Causeway {
        Color Paving;
        Color OtherPaving;
        Color Marking;
        Color Kerb;
        Color OtherKerb;
        Color Wall;
    };

    struct Sea {
        Color Deep;
        Color Shallow;
        Color Ripple;
    };

    Color Zenith;
    Color Horizon;
    /// The far sea, just under the horizon.
    Color Haze;
    Color Ambient;
    /// Euler angles.
    Vec3 SunAngles;
    Causeway Causeway;
    Sea Sea;

    /// Paints what hangs in the sky.
    SceneryModel Backdrop;
    /// Small things beside the causeway, middling ones further out, and landmarks beyond those.
    std::vector<SceneryModel> Near;
    std::vector<SceneryModel> Middle;
    std::vector<SceneryModel> Far;
};

WorldTheme LagoonTheme();
WorldTheme CandyTheme();
WorldTheme CanyonTheme();
WorldTheme AuroraTheme();

WorldTheme ThemeOf(World world);

}  // namespace Halvex
