#include "content/levels/LevelBuilder.h"

#include "content/levels/Floor.h"
#include "content/levels/LevelPlan.h"
#include "content/run/Tuning.h"
#include "content/world/RunEffects.h"
#include "content/world/TrackLook.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineComponents.h"
#include "gameplay/Layers.h"
#include "gameplay/Tags.h"
#include "gameplay/ai/AIStart.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelSpline.h"
#include "gameplay/levels/Markers.h"

namespace Halvex {
namespace {

constexpr float FloorThickness = 5;
/// A runner that has fallen this far is lost.
constexpr float DropDepth = 2.5f;
/// Wider than the formation can stray in the longest level.
constexpr float Everywhere = 2000;
constexpr float RailInset = 0.6f;
/// Well above the heads of the runners.
constexpr float RailHeight = 3;
/// A crowd that wins by pushing a block has not reached the line itself.
constexpr float SafeGroundBeforeFinish = 5;

Shape Slab(const TrackArea& area, float top) {
    const Vec3 size{area.Right - area.Left, FloorThickness, area.Far - area.Near};
    return Shape::Box(size, Vec3(area.Left, top - FloorThickness, area.Near) + size / 2.0f);
}

void AddSlab(SceneObject& object, const TrackArea& area, float top) {
    object.Add<Collider>(Slab(area, top));
}

void AddFloor(SceneObject& level, const std::vector<TrackArea>& floor, World world) {
    SceneObject& track = level.AddChild("Track");
    AddTrackLook(track, world, floor);
    for (const TrackArea& area : floor) AddSlab(track, area, 0);

    SceneObject& drop = level.AddChild("Drop");
    drop.SetLayer(Layers::Drop);
    drop.SetTag(Tags::Obstacle);
    AddSlab(drop, {-Everywhere, Everywhere, -Everywhere, Everywhere}, -DropDepth);
}

/// The kerbs along the sides of the track look like walls, and so they are. Where a hole takes the side away, there
/// is no kerb and no wall.
void AddRails(SceneObject& level, const std::vector<TrackArea>& floor, float width) {
    SceneObject& rails = level.AddChild("Rails");
    rails.SetLayer(Layers::Rail);
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side * width / 2;
        std::vector<std::pair<float, float>> stretches;
        for (const TrackArea& area : floor) {
            if ((side < 0 ? area.Left : area.Right) == edge) stretches.emplace_back(area.Near, area.Far);
        }
        std::ranges::sort(stretches);
        // Joined where they meet, so that a runner who slides along the wall finds no seam to catch on.
        std::vector<std::pair<float, float>> walls;
        for (const auto& stretch : stretches) {
            if (!walls.empty() && stretch.first <= walls.back().second) {
                walls.back().second = std::max(walls.back().second, stretch.second);
            } else {
                walls.push_back(stretch);
            }
        }
        const float inner = edge - side * KerbWidth;
        for (const auto& [near, far] : walls) {
            const TrackArea wall{std::min(inner, edge + side), std::max(inner, edge + side), near, far};
            AddSlab(rails, wall, RailHeight);
        }
    }
}

/// The run goes on after a win, and a crowd that died then would still lose it.
void AddSafeGround(SceneObject& level, const TrackArea& ground) {
    constexpr float Top = FloorThickness - 1;
    SceneObject& fence = level.AddChild("CrowdFence");
    fence.SetLayer(Layers::CrowdFence);
    AddSlab(fence, {-Everywhere, ground.Left, ground.Near, Everywhere}, Top);
    AddSlab(fence, {ground.Right, Everywhere, ground.Near, Everywhere}, Top);
    AddSlab(fence, {-Everywhere, Everywhere, ground.Far, Everywhere}, Top);

    SceneObject& bounds = level.AddChild("RivalBounds");
    bounds.SetLayer(Layers::RivalBounds);
    bounds.SetTag(Tags::PusherBounds);
    bounds.Add<Trigger>(Slab(ground, Top));
}

/// The player's own character rides above everything, on a floor that only it can feel.
void AddPlayerLane(SceneObject& level, const LevelPlan& plan) {
    SceneObject& start = level.AddChild("PlayerStart");
    start.SetPosition(Tuning::PlayerStart);
    start.Add<PlayerStart>();

    SceneObject& lane = level.AddChild("PlayerLane");
    lane.SetLayer(Layers::PlayerLane);
    AddSlab(lane, {-Everywhere, Everywhere, -Everywhere, Everywhere}, Tuning::PlayerStart.y);
    // Its rails keep the cloud clear of the scenery and of the finish's towers.
    const float rail = std::max(plan.Width / 2 - RailInset, 1 - Tuning::PlayerStart.x);
    AddSlab(lane, {-Everywhere, -rail, -Everywhere, Everywhere}, Tuning::PlayerStart.y + FloorThickness / 2);
    AddSlab(lane, {rail, Everywhere, -Everywhere, Everywhere}, Tuning::PlayerStart.y + FloorThickness / 2);

    SceneObject& triggers = lane.AddChild("Triggers");
    triggers.Add<RigidBody>(RigidBody::Settings{.Kinematic = true});
    const Vec3 from{0, Tuning::PlayerStart.y, 0};
    lane.Add<LevelSpline>(
        {._splineComptuter = lane.Add<SplinePath>(std::vector{from, from + Axis::Forward * plan.Length}),
         ._splineTrigger = triggers.Add<SplineTrigger>()});
}

void AddStartingCrowd(SceneObject& level, int count) {
    SceneObject& crowd = level.AddChild("StartingCrowd");
    for (int i = 0; i < count; ++i) {
        const int row = i / 3;
        const int inRow = std::min(3, count - row * 3);
        const float fromMiddle = static_cast<float>(i % 3) - static_cast<float>(inRow - 1) / 2;
        SceneObject& marker = crowd.AddChild("AIStart");
        marker.SetPosition({fromMiddle * Tuning::SlotWidth, 0, static_cast<float>(-3 * row) * Tuning::SlotDepth});
        marker.Add<AIStart>({._startingCrowdAI = true});
    }
}

void AddFinish(SceneObject& level, const LevelPlan& plan) {
    SceneObject& finish = level.AddChild("Finish");
    finish.SetPosition({0, 0, plan.Length});
    finish.SetLayer(Layers::Passage);
    finish.SetTag(Tags::LevelWin);
    // It begins past the line, so that the front row is seen to cross.
    finish.Add<Trigger>(Shape::Box({plan.Width, 4, 8}, {0, 2, 5}));
    AddFinishLook(finish, plan.Width);
    finish.Add<FinishLine>({._vfx = AddFinishConfetti(finish.AddChild("Confetti"), plan.Width)});
}

}  // namespace

void BuildLevel(SceneObject& level, Level& owner, const LevelPlan& plan, World world) {
    const std::vector<TrackArea> floor = FloorOf(plan);
    const float end = std::ranges::max(floor, {}, &TrackArea::Far).Far;
    AddFloor(level, floor, world);
    AddRails(level, floor, plan.Width);
    owner.Wiring()._anchorReach = plan.Width / 2 - KerbWidth - Tuning::FormationWidth / 2;
    owner.Wiring()._hasPuck =
        std::ranges::any_of(plan.Pieces, [](const AnyPiece& any) { return any.Piece->Kind == "puck"; });
    AddSafeGround(level, {-plan.Width / 2, plan.Width / 2, plan.Length - SafeGroundBeforeFinish, end});
    AddPlayerLane(level, plan);
    AddStartingCrowd(level, plan.Crowd);
    AddFinish(level, plan);

    SceneObject& section = level.AddChild("Pieces");
    section.Add<LevelSection>();
    for (const auto& [piece] : plan.Pieces) {
        SceneObject& object = section.AddChild(piece->Kind);
        object.SetLocalPose({{piece->At.x, 0, piece->At.y}, Euler(0, piece->Turn, 0)});
        piece->Build(object, plan);
    }
}

}  // namespace Halvex
