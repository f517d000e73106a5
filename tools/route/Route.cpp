/*
 * Turns a route's waypoints into timed finger offsets, and reads and writes both as short lists of
 * numbers. Record goes through the waypoints in order, carrying the crowd's x and the time from
 * one leg to the next. FileText then lays out the result under the same keys that Describe uses.
 */
#include "route/Route.h"

#include "base/Text.h"
#include "content/run/Tuning.h"
#include "gameplay/input/XYInputHandler.h"

namespace Halvex {
namespace {

/// A tenth of a second is a whole number of physics steps, and of frames at the usual rates.
constexpr float MovesPerSecond = 10;

// Rounds to tenths: at a running speed of 8, a z of 30 takes 3.75 seconds and gives 3.8. It works
// from the whole distance, so rounding does not add up over the legs.
float SecondsTo(float z) {
    return std::round(z / Tuning::RunningSpeed * MovesPerSecond) / MovesPerSecond;
}

/// The third is left out where it is 0.
std::vector<float> Numbers(float first, float second, float third) {
    if (third == 0) return {first, second};
    return {first, second, third};
}

std::vector<float> Numbers(const Waypoint& waypoint) {
    return Numbers(waypoint.Place.x, waypoint.Place.y, waypoint.Up);
}

std::vector<float> Numbers(const Touch& touch) {
    return Numbers(touch.Seconds, touch.Right, touch.Up);
}

// Undoes the shortening in Numbers: a missing third number comes back as 0, so callers can index
// all three.
std::vector<float> ReadNumbers(const Json& json) {
    auto numbers = FromJson<std::vector<float>>(json);
    if (numbers.size() == 2) numbers.push_back(0);
    if (numbers.size() != 3) throw JsonError("expected a list of 2 or 3 numbers");
    return numbers;
}

// Puts one item on a line: a touch of 2.5, -12.5 and 0 becomes [2.5, -12.5].
template <class Item>
std::string ListText(const std::vector<Item>& items) {
    std::vector<std::string> lines;
    for (const Item& item : items) lines.push_back(fmt::format("        [{}]", fmt::join(Numbers(item), ", ")));
    return fmt::format("[\n{}\n    ]", Join(lines, ",\n"));
}

}  // namespace

Json JsonCodec<Waypoint>::Write(const Waypoint& waypoint) {
    return ToJson(Numbers(waypoint));
}

void JsonCodec<Waypoint>::Read(const Json& json, Waypoint& waypoint) {
    const std::vector<float> numbers = ReadNumbers(json);
    waypoint = {{numbers[0], numbers[1]}, numbers[2]};
}

Json JsonCodec<Touch>::Write(const Touch& touch) {
    return ToJson(Numbers(touch));
}

void JsonCodec<Touch>::Read(const Json& json, Touch& touch) {
    const std::vector<float> numbers = ReadNumbers(json);
    touch = {numbers[0], numbers[1], numbers[2]};
}

void Route::Describe(JsonFields& fields) {
    fields.Required("waypoints", Waypoints)("touches", Touches);
}

void Route::Record() {
    constexpr float Radius = XYInputHandler::Radius;
    Touches.clear();
    float x = 0;
    float now = 0;
    for (const Waypoint& waypoint : Waypoints) {
        const float arrival = SecondsTo(waypoint.Place.y);
        // How far sideways the crowd gets in this leg with the finger at the rim.
        const float fullLock = (arrival - now) * Tuning::SteeringSpeed;
        // The offset is the needed share of full lock: 4 to the right where 10 is possible, with a
        // radius of 100, gives 40 pixels. The check avoids dividing by zero when the leg takes no
        // time; such a leg is refused below.
        const Touch touch{now, fullLock > 0 ? std::round((waypoint.Place.x - x) / fullLock * Radius) : 0, waypoint.Up};
        // Beyond the joystick's rim the finger would drag it along, and the rest of the route with it.
        if (fullLock <= 0 || std::hypot(touch.Right, touch.Up) > Radius) {
            throw std::range_error(
                fmt::format("[{}, {}] is out of the crowd's reach", waypoint.Place.x, waypoint.Place.y));
        }
        // The finger stays where it is until the next touch, so a leg with the same offsets needs
        // no entry.
        if (Touches.empty() || Touches.back().Right != touch.Right || Touches.back().Up != touch.Up) {
            Touches.push_back(touch);
        }
        x = waypoint.Place.x;
        now = arrival;
    }
    // Back to the starting point, so the crowd runs straight on after the last waypoint. A route
    // without waypoints gets just this touch, at 0 seconds.
    Touches.push_back({now, 0});
}

std::string Route::FileText() const {
    return fmt::format("{{\n    \"waypoints\": {},\n    \"touches\": {}\n}}\n", ListText(Waypoints), ListText(Touches));
}

}  // namespace Halvex
