#pragma once

#include <string>
#include <vector>

#include "base/MathJson.h"

namespace Halvex {

/// x and z, and how many pixels above where it came down the finger is held on the way there.
struct Waypoint {
    Vec2 Place;
    float Up = 0;
};

/// The seconds since Play, and how many pixels to the right of and above where it came down the finger then is.
struct Touch {
    float Seconds = 0;
    float Right = 0;
    float Up = 0;
};

/// A way through a level, and the moves of one finger that steer the crowd along it.
struct Route {
    void Describe(JsonFields& fields);
    /// Works the touches out from the waypoints. Throws `std::range_error` for one that no steering can reach.
    void Record();
    std::string FileText() const;

    /// From the start the crowd runs straight to each in turn, and then straight on. The finger is held up only to
    /// drive a puck forwards.
    std::vector<Waypoint> Waypoints;
    std::vector<Touch> Touches;
};

/// A list of two numbers, and the third only where it is not 0.
template <>
struct JsonCodec<Waypoint> {
    static Json Write(const Waypoint& waypoint);
    static void Read(const Json& json, Waypoint& waypoint);
};

template <>
struct JsonCodec<Touch> {
    static Json Write(const Touch& touch);
    static void Read(const Json& json, Touch& touch);
};

}  // namespace Halvex
