#pragma once

#include <string>
#include <vector>

#include "base/MathJson.h"

namespace Halvex {

/// A way through a level, and the moves of one finger that steer the crowd along it.
struct Route {
    void Describe(JsonFields& fields);
    /// Works the touches out from the waypoints. Throws `std::range_error` for one that no steering can reach.
    void Record();
    std::string FileText() const;

    /// x and z. From the start the crowd runs straight to each in turn, and then straight on.
    std::vector<Vec2> Waypoints;
    /// The seconds since Play, and the pixels that the finger then is to the right of where it came down.
    std::vector<Vec2> Touches;
};

}  // namespace Halvex
