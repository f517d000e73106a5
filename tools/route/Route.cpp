#include "route/Route.h"

#include "base/Text.h"
#include "content/run/Tuning.h"
#include "gameplay/input/XYInputHandler.h"

namespace Halvex {
namespace {

/// A tenth of a second is a whole number of physics steps, and of frames at the usual rates.
constexpr float MovesPerSecond = 10;

float SecondsTo(float z) {
    return std::round(z / Tuning::RunningSpeed * MovesPerSecond) / MovesPerSecond;
}

std::string ListText(const std::vector<Vec2>& pairs) {
    std::vector<std::string> lines;
    for (const Vec2& pair : pairs) lines.push_back(fmt::format("        [{}, {}]", pair.x, pair.y));
    return fmt::format("[\n{}\n    ]", Join(lines, ",\n"));
}

}  // namespace

void Route::Describe(JsonFields& fields) {
    fields.Required("waypoints", Waypoints)("touches", Touches);
}

void Route::Record() {
    Touches.clear();
    float x = 0;
    float now = 0;
    for (const Vec2& waypoint : Waypoints) {
        const float arrival = SecondsTo(waypoint.y);
        const float reach = (arrival - now) * Tuning::SteeringSpeed;
        if (reach <= 0 || std::abs(waypoint.x - x) > reach) {
            throw std::range_error(fmt::format("[{}, {}] is out of the crowd's reach", waypoint.x, waypoint.y));
        }
        const auto pixels = static_cast<float>(std::lround((waypoint.x - x) / reach * XYInputHandler::Radius));
        if (Touches.empty() || Touches.back().y != pixels) Touches.emplace_back(now, pixels);
        x = waypoint.x;
        now = arrival;
    }
    Touches.emplace_back(now, 0);
}

std::string Route::FileText() const {
    return fmt::format("{{\n    \"waypoints\": {},\n    \"touches\": {}\n}}\n", ListText(Waypoints), ListText(Touches));
}

}  // namespace Halvex
