/*
 * Makes the pieces that change the size or colour of the crowd: groups of waiting runners, friend
 * or foe, and gates. Both work by leaving `AIStart` markers in the level, which say what kind of
 * runner belongs there or which gate's pool it waits in. `CrowdPieces` ties each type to its name
 * in a level.
 */
#include "content/levels/Arrangement.h"
#include "content/levels/LevelPiece.h"
#include "content/run/Tuning.h"
#include "content/world/PieceLooks.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/Tags.h"
#include "gameplay/ai/AIStart.h"
#include "gameplay/props/Gate.h"

namespace Halvex {
namespace {

/// Each runner of a huddle stands this far round from the last, like the seeds of a sunflower.
constexpr float HuddleTurn = 137.5f;
constexpr float HuddleSpread = 0.5f;

template <AIType Type>
struct Runners : LevelPiece {
    void Describe(JsonFields& fields) override {
        ReadCount(fields, "count", Count, 1, Tuning::FormationSlots);
        Layout.Describe(fields);
        // A count of 1 is also the default, so it passes beside a grid or a ring.
        fields.Check("count", Count == 1 || Layout.IsSingle(), "a count, a grid or a ring, not two of them");
    }

    void Build(SceneObject& object, const LevelPlan&) const override {
        const ObjectTemplate marker("AIStart", [](SceneObject& start) { start.Add<AIStart>({._aiType = Type}); });
        if (Layout.IsSingle()) {
            Huddle(object, marker);
        } else {
            Layout.Place(object, marker, 0);
        }
        // One pass after either way of placing, so that huddles, grids and rings alike face back
        // down the track.
        for (const AIStart* start : object.GetAllInChildren<AIStart>()) start->Object().SetRotation(Euler(0, 180, 0));
    }

    void Huddle(SceneObject& object, const ObjectTemplate& marker) const {
        for (int i = 0; i < Count; ++i) {
            const auto rank = static_cast<float>(i);
            // The root keeps the huddle evenly dense as it grows: the second runner stands 0.71
            // from the middle, the fourth 1, the ninth 1.5. The first is set to 0 by hand, or it
            // would stand 0.5 off.
            const float distance = i == 0 ? 0 : HuddleSpread * std::sqrt(rank + 1);
            marker.Instantiate(object).SetLocalPosition(Euler(0, HuddleTurn * rank, 0) * Axis::Forward * distance);
        }
    }

    bool IsDeadly() const override { return Type == AIType::Enemy; }

    int Count = 1;
    Arrangement Layout{1};
};

struct GatePiece : LevelPiece {
    static constexpr float Height = 3;
    static constexpr float Depth = 0.6f;
    static constexpr int LargestFactor = 9;

    void Describe(JsonFields& fields) override {
        ReadPositive(fields, "width", Width);
        ReadCount(fields, "times", Times, 1, LargestFactor);
        ReadCount(fields, "plus", Plus, 0, Tuning::FormationSlots);
        ReadCount(fields, "upTo", UpTo, 1, Tuning::FormationSlots);
        ReadPositive(fields, "boost", Boost);
        fields("color", Tint);
        // `Amount` adds the two together, which is right only while one of them keeps its default.
        fields.Check("plus", Times == 1 || Plus == 0, "\"times\" or \"plus\", not both");
        fields.Check("color", Amount() > 0 || Tint, "\"times\", \"plus\" or \"color\"");
    }

    void Build(SceneObject& object, const LevelPlan&) const override {
        object.SetLayer(Layers::Passage);
        object.Add<Trigger>(Shape::Box({Width, Height, Depth}, {0, Height / 2, 0}));
        Gate& gate =
            object.Add<Gate>({._meshRenderer = AddGateLook(object, Width, Tint.value_or(PieceColors::Crowd), Label()),
                              ._isMultiplicationGate = Amount() > 0,
                              ._multiplicationAmount = Amount(),
                              ._forceBoostAmount = Boost,
                              ._objectTimeBetweenSpawns = 0.04f});
        // A gate that neither adds nor multiplies got past `Describe` only by its colour, so it
        // needs the tag but no pool.
        if (Amount() == 0) return object.SetTag(Tags::ColorGate);
        object.Add<MultiplyGate>();

        // The first runner through an adding gate empties its pool.
        const int pool = Plus > 0 ? Plus : Amount() * UpTo;
        // A gate of "times" 3 and "upTo" 30 makes 2 more of each runner, so its pool holds 60. One
        // of "plus" 10 holds 10, and "upTo" plays no part.
        for (int i = 0; i < pool; ++i) object.AddChild("AIStart").Add<AIStart>({._gate = gate, ._isInGatePool = true});
    }

    // How many runners the gate adds: 3 - 1 = 2 for each runner at "times" 3, 10 in all at "plus"
    // 10, and 0 for a gate that only colours.
    int Amount() const { return Plus + Times - 1; }
    std::string Label() const {
        return Plus > 0 ? fmt::format("+{}", Plus) : Times > 1 ? fmt::format("x{}", Times) : "";
    }

    float Width = 6;
    int Times = 1;
    int Plus = 0;
    /// The largest crowd that it multiplies in full.
    int UpTo = 30;
    float Boost = 9;
    // Left empty when the level names no colour, so that `Describe` can tell this from a colour
    // that was given.
    std::optional<Color> Tint;
};

}  // namespace

std::span<const PieceKind> CrowdPieces() {
    static constexpr PieceKind kinds[] = {PieceKind::Of<Runners<AIType::PlayerCrowd>>("recruits"),
                                          PieceKind::Of<Runners<AIType::Enemy>>("enemies"),
                                          PieceKind::Of<GatePiece>("gate")};
    return kinds;
}

}  // namespace Halvex
