/*
 * Works out the level's floor as rectangles: it starts with one under the whole track and cuts the
 * hole of each piece out of what is left so far. `Without` makes one such cut in one rectangle.
 */
#include "content/levels/Floor.h"

#include "content/levels/LevelPlan.h"
#include "content/run/Tuning.h"

namespace Halvex {
namespace {

constexpr float RoomBehindCrowd = 24;
constexpr float RoomBeyondFinish = 30;
constexpr float LeastRoomBeyondFinish = 3;

bool IsEmpty(const TrackArea& area) {
    return area.Left >= area.Right || area.Near >= area.Far;
}

/// What is left of the area: the stretches before and after the hole, and the strips beside it.
std::vector<TrackArea> Without(const TrackArea& area, const TrackArea& hole) {
    const TrackArea cut{std::max(area.Left, hole.Left), std::min(area.Right, hole.Right),
                        std::max(area.Near, hole.Near), std::min(area.Far, hole.Far)};
    if (IsEmpty(cut)) return {area};

    // A hole 2 wide, from 40 to 50 in the middle of an area 10 wide and 100 long, leaves stretches
    // 40 and 50 long and two strips 4 wide. A hole that reaches a side leaves an empty strip
    // there, which is dropped.
    std::vector<TrackArea> rest = {{area.Left, area.Right, area.Near, cut.Near},
                                   {area.Left, cut.Left, cut.Near, cut.Far},
                                   {cut.Right, area.Right, cut.Near, cut.Far},
                                   {area.Left, area.Right, cut.Far, area.Far}};
    std::erase_if(rest, IsEmpty);
    return rest;
}

}  // namespace

std::vector<TrackArea> FloorOf(const LevelPlan& plan) {
    // The starting crowd queues backwards from the start, so a larger one needs more floor behind
    // it.
    const float behind = RoomBehindCrowd + std::ceil(static_cast<float>(plan.Crowd) * Tuning::SlotDepth);
    const bool endsShort =
        std::ranges::any_of(plan.Pieces, [](const AnyPiece& any) { return any.Piece->EndsTheTrack(); });
    const float beyond = endsShort ? LeastRoomBeyondFinish : RoomBeyondFinish;
    std::vector<TrackArea> floor = {{-plan.Width / 2, plan.Width / 2, -behind, plan.Length + beyond}};

    for (const auto& [piece] : plan.Pieces) {
        const Vec2 first = piece->At - piece->Hole() / 2.0f;
        const Vec2 last = piece->At + piece->Hole() / 2.0f;
        // The exchange leaves `floor` empty to be filled again while the old areas are walked. A
        // hole of no size passes each area on whole.
        for (const TrackArea& area : std::exchange(floor, {})) {
            std::ranges::copy(Without(area, {first.x, last.x, first.y, last.y}), std::back_inserter(floor));
        }
    }
    return floor;
}

}  // namespace Halvex
