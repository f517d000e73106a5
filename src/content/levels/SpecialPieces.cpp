/*
 * Defines the gem, the holes, the pushed block, the puck and the crown, and lists them under the
 * names that level files use. A piece first reads its keys in Describe; Build later hangs looks,
 * colliders, triggers and gameplay components on the object it is given. What has to change when a
 * run begins, is won, fails or is reset goes through RunCues callbacks. Those sit on an object
 * that is active when the cue comes, which may be a parent of the one they change.
 */
#include "content/levels/Arrangement.h"
#include "content/levels/LevelPlan.h"
#include "content/run/Tuning.h"
#include "content/world/PieceLooks.h"
#include "content/world/RunEffects.h"
#include "content/world/TrackLook.h"
#include "core/Service.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/Tags.h"
#include "gameplay/ai/AIStart.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/crowd/PlayerController.h"
#include "gameplay/input/XYInputHandler.h"
#include "gameplay/props/Collectable.h"
#include "gameplay/props/Ornaments.h"
#include "gameplay/props/Pusher.h"
#include "gameplay/props/Resetter.h"
#include "gameplay/puck/Puck.h"
#include "gameplay/puck/PuckController.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/RunCues.h"

namespace Halvex {
namespace {

/// A trigger across the whole track and well beyond it, that begins at `z`.
void AddLine(SceneObject& object, std::string_view tag, int layer, float z) {
    // The box is centred on its object, so half its depth is added to make it begin at `z`: for
    // 100 it covers 100 to 104. The position is set with SetPosition rather than SetLocalPosition,
    // as callers pass a distance along the track and not one from the piece.
    constexpr Vec3 Size{80, 8, 4};
    SceneObject& line = object.AddChild(std::string(tag));
    line.SetPosition({0, 0, z + Size.z / 2});
    line.SetTag(tag);
    line.SetLayer(layer);
    line.Add<Trigger>(Shape::Box(Size));
}

struct Gem : LevelPiece {
    static constexpr int ShardCount = 6;

    // The gem reads "turn" itself and hands the same fields on, so the keys of the arrangement
    // stand beside it in one entry.
    void Describe(JsonFields& fields) override { Layout.Describe(fields("turn", Turn)); }
    void Build(SceneObject& object, const LevelPlan&) const override { Layout.Place(object, {"Gem", BuildGem}, 1.1f); }

    // Called for each place of the arrangement, so each gem gets shards, effects and a trigger of
    // its own.
    static void BuildGem(SceneObject& gem) {
        gem.SetLayer(Layers::Passage);
        gem.Add<Trigger>(Shape::Sphere(0.8f));
        SceneObject& model = gem.AddChild("Model");
        AddGemLook(model);

        SceneObject& shards = gem.AddChild("Shards");
        // The shards are built along with the gem but stay switched off while it is whole.
        // CollectableGem gets both their parent and their bodies.
        shards.SetActive(false);
        shards.SetLayer(Layers::Ragdoll);
        std::vector<Ref<RigidBody>> bodies;
        for (int i = 0; i < ShardCount; ++i) bodies.emplace_back(AddShard(shards, i));

        // Comes last, since it takes over the list of bodies filled above.
        gem.Add<CollectableGem>({._model = model,
                                 ._collectedVFX = AddGemBurst(gem.AddChild("Burst")),
                                 ._glowVFX = AddGemGlow(gem.AddChild("Glow")),
                                 ._glassFragments = shards,
                                 ._fragmentMatOriginal = GemShardMaterial(),
                                 ._fragments = std::move(bodies)});
    }

    static RigidBody& AddShard(SceneObject& shards, int index) {
        SceneObject& shard = shards.AddChild("Shard");
        // Spreads the shards evenly in a ring of radius 0.25, a little above the middle of the
        // gem. With six of them, index 2 stands at 360 * 2 / 6 = 120 degrees.
        shard.SetLocalPosition(Euler(0, 360.0f * static_cast<float>(index) / ShardCount, 0) * Vec3(0, 0.3f, 0.25f));
        AddGemShardLook(shard);
        shard.Add<Collider>(Shape::Sphere(0.15f), Surface{.Bounce = 0.5f});
        auto& body = shard.Add<RigidBody>(RigidBody::Settings{.Mass = 0.1f, .AngularDrag = 3});
        shard.Add<RandomForce>();
        return body;
    }

    Arrangement Layout{3};
};

/// A hole that costs only the runners who fall in.
struct Gap : LevelPiece {
    /// The crowd would run straight over a shorter one.
    static constexpr float Shortest = 4;

    // The width needs to meet just the general limits, while the length has to reach `Shortest` as
    // well. Pit inherits this, so the same limits hold there.
    void Describe(JsonFields& fields) override {
        ReadPositive(fields, "size", Size);
        fields.Check("size", Size.y >= Shortest, fmt::format("a length of at least {}", Shortest));
    }

    // Nothing to build: the piece is the opening that Hole() reports.
    void Build(SceneObject&, const LevelPlan&) const override {}
    // Makes LevelPlan keep the far edge of the hole well away from the finish. This holds for Pit
    // too.
    bool IsDeadly() const override { return true; }
    Vec2 Hole() const override { return Size; }

    Vec2 Size{5, 8};
};

/// A hole that loses the level.
struct Pit : Gap {
    // From the floor down to the top of the solid bottom. Both the bottom and the spike trigger
    // are placed by it.
    static constexpr float Depth = 1.2f;

    // The bottom is a box 1 thick, centred at -1.2 - 0.5 = -1.7, so its top lies at -1.2. It
    // carries the tag that fails the level, and being solid it also holds up whoever lands on it.
    void Build(SceneObject& object, const LevelPlan&) const override {
        AddPitLook(object, Size);
        object.SetLayer(Layers::Fixed);
        object.SetTag(Tags::LevelFail);
        object.Add<Collider>(Shape::Box({Size.x, 1, Size.y}, {0, -Depth - 0.5f, 0}));

        // Collisions count only during the run, which would leave all but the first standing among the spikes.
        SceneObject& spikes = object.AddChild("Spikes");
        // Off until the run has failed, and off again at the reset, so that the trigger takes no
        // part in the run itself. The cues sit on the pit and not here, because this object is
        // inactive while it waits for them.
        spikes.SetActive(false);
        spikes.SetLayer(Layers::Passage);
        spikes.SetTag(Tags::PusherBounds);
        // Covers heights from -1.8 to -0.6, so it reaches 0.6 above the bottom, where the fallen
        // runners stand.
        spikes.Add<Trigger>(Shape::Box({Size.x, Depth, Size.y}, {0, -Depth, 0}));
        object.Add<RunCues>({._onFail = {&spikes, [&spikes] { spikes.SetActive(true); }},
                             ._onReset = {&spikes, [&spikes] { spikes.SetActive(false); }}});
    }
};

/// Wins the level when the crowd has pushed it to the finish, through the rivals who stand against it.
struct Block : LevelPiece {
    static constexpr float Height = 2.4f;
    static constexpr float Depth = 2.4f;
    /// How near a runner has to be to put its hands to it.
    static constexpr float Reach = 0.8f;
    /// Sends it over the end of the track, where it no longer hides the winners.
    static constexpr Vec3 LastShove{0, 0, 32};
    // Changing this or the spacing changes how wide the rivals stand: seven at 1.3 apart span 7.8
    // between the outer two.
    static constexpr int PushersInARow = 7;
    static constexpr Vec2 PusherSpacing{1.3f, 3};

    // None is allowed, which leaves a block that nobody holds back.
    void Describe(JsonFields& fields) override { ReadCount(fields, "pushers", Pushers, 0, Tuning::FormationSlots); }

    void Build(SceneObject& object, const LevelPlan& level) const override {
        // Leaves half a unit free on either side of the track: on the usual width of 14 the block
        // is 13 wide.
        AddBlock(object.AddChild("Block"), {level.Width - 1, Height, Depth});
        AddLine(object, Tags::PusherBounds, Layers::BlockBounds, level.Length);

        // Fills rows from the block backwards and centres each on its own number, so a short last
        // row stands in the middle. With 10 pushers, the second row has min(7, 10 - 7) = 3, and i
        // = 7 gives (0 - 1) * 1.3 = -1.3 across.
        for (int i = 0; i < Pushers; ++i) {
            const int row = i / PushersInARow;
            const int inRow = std::min(PushersInARow, Pushers - row * PushersInARow);
            const Vec2 place =
                Vec2(static_cast<float>(i % PushersInARow) - static_cast<float>(inRow - 1) / 2, row) * PusherSpacing;
            SceneObject& marker = object.AddChild("AIStart");
            // The rivals stand on the finish side, turned to face the oncoming crowd. The first
            // row is 1.2 + 0.56 = 1.76 from the middle of the block, inside its trigger, which
            // ends at 2. The next row begins 3 further back, outside it.
            marker.SetLocalPose({{place.x, 0, place.y + Depth / 2 + Reach * 0.7f}, Euler(0, 180, 0)});
            marker.Add<AIStart>({._aiType = AIType::Pusher});
        }
    }

    bool EndsTheTrack() const override { return true; }

    static void AddBlock(SceneObject& block, Vec3 size) {
        // It rides just clear of the floor, and its drag stands in for friction.
        block.SetLocalPosition({0, size.y / 2 + 0.05f, 0});
        block.SetLayer(Layers::Block);
        block.SetTag(Tags::Pushable);
        AddPushedBlockLook(block, size);
        block.Add<Collider>(Shape::Box(size), Surface{.Friction = 0.1f});
        // Longer than the solid box by `Reach` at the front and at the back, so that it notices
        // runners on both sides before they touch the block.
        block.Add<Trigger>(Shape::Box(size + Vec3(0, 0, 2 * Reach)));
        // Leaves just the movement along z free, so uneven pushing can neither turn nor tip the
        // block, nor drive it sideways.
        auto& body = block.Add<RigidBody>(
            RigidBody::Settings{.Mass = 60, .Drag = 5, .Constraints = {{true, true, false}, glm::bvec3(true)}});

        // Ragdolls pass through whatever they could slow, so a core that they cannot slow sweeps them along.
        SceneObject& core = block.AddChild("Core");
        // Fills the half towards the finish, from the middle to the back face, and is half a unit
        // narrower on each side, so it does not stick out of the block. As a child it is carried
        // along by the block, and being kinematic it is not slowed by what it hits.
        core.SetLayer(Layers::Fixed);
        core.Add<Collider>(Shape::Box({size.x - 1, size.y, size.z / 2}, {0, 0, size.z / 4}));
        core.Add<RigidBody>(RigidBody::Settings{.Kinematic = true});

        SceneObject& pointA = block.AddChild("PointA");
        SceneObject& pointB = block.AddChild("PointB");
        // The two points are the lower corners of the face that meets the crowd, left and right.
        // They are children, so they move with the block.
        pointA.SetLocalPosition(-size / 2.0f);
        pointB.SetLocalPosition(-size / 2.0f + Vec3(size.x, 0, 0));
        block.Add<Pusher>({._pointA = pointA, ._pointB = pointB, ._rigidbody = body});
        block.Add<Resetter>();
        // An impulse is divided by the mass, so multiplying by it here makes the shove a change of
        // speed: 32 along z, whatever the block weighs.
        block.Add<RunCues>(
            {._onWin = {&body, [&body] { body.AddForce(LastShove * body.Mass(), ForceMode::Impulse); }}});
    }

    int Pushers = 7;
};

/// Goes ahead of the crowd from the start as far as its place. A map can have only one, as its controller is a service.
struct PuckPiece : LevelPiece {
    static constexpr Vec3 HammerSize{4.6f, 1.2f, 1.2f};
    static constexpr float Radius = 1.7f;

    void Describe(JsonFields& fields) override { fields("type", Type); }

    void Build(SceneObject& object, const LevelPlan&) const override {
        // The piece's place sets where this line begins, and nothing else: the puck itself starts
        // from Tuning::PuckStart.
        AddLine(object, Tags::Pusher, Layers::Passage, At.y);

        SceneObject& controller = object.AddChild("PuckController");
        controller.SetPosition(Tuning::PuckStart);
        // Both services are used at once, so they have to exist before a level with a puck is
        // built. The puck has to stay the first child of the controller, as the lines below find
        // it by that.
        controller.Add<PuckController>(
            {._camera = Service<GameController>::Get()->CameraController()->Camera(),
             ._inputHandler = Service<PlayerController>::Get()->Object().Get<XYInputHandler>(),
             ._puck = AddPuck(controller.AddChild("Puck"))});
        // The puck is switched off when the reset comes, so it cannot put itself back.
        SceneObject& puck = *controller.Children().front();
        // Beginning and reset both put the puck back at the controller, but only the beginning
        // lets it move; after a reset it stays frozen until the next run.
        controller.Add<RunCues>({._onBegin = {&puck, [&puck] { Ready(puck, Hovering); }},
                                 ._onReset = {&puck, [&puck] { Ready(puck, BodyConstraints::Frozen()); }}});
    }

    // Clears what the last run left behind: the pose relative to the controller, the constraints
    // and the motion.
    static void Ready(SceneObject& puck, BodyConstraints constraints) {
        puck.SetLocalPose({});
        puck.Get<RigidBody>()->SetConstraints(constraints);
        puck.Get<RigidBody>()->Stop();
    }

    // The hammer's box sits on the head, together with PuckHammer. The other kinds have a ball on
    // the puck itself, so their spinning head is mere looks. A type that is neither hammer nor saw
    // gets the look of the force field.
    Puck& AddPuck(SceneObject& puck) const {
        puck.SetLayer(Layers::Puck);
        puck.SetTag(Tags::Puck);
        SceneObject& head = puck.AddChild("Head");
        if (Type == PuckType::Hammer) {
            AddHammerLook(head, HammerSize);
            head.Add<Collider>(Shape::Box(HammerSize));
            head.Add<PuckHammer>();
        } else {
            puck.Add<Collider>(Shape::Sphere(Radius));
            Type == PuckType::Saw ? AddSawLook(head, Radius) : AddForceFieldLook(head, Radius);
            head.Add<SimpleRotate>({.rotateVector = {0, 540, 0}});
        }
        // Frozen from the start, so that it keeps its place until the run begins.
        auto& body = puck.Add<RigidBody>(RigidBody::Settings{.Mass = 50, .Constraints = BodyConstraints::Frozen()});
        return puck.Add<Puck>({._typeOfPuck = Type, ._rigidbody = body});
    }

    // Free to slide over the track and to turn about the upright axis, but held at its height and
    // kept from tipping.
    static constexpr BodyConstraints Hovering{{false, true, false}, {true, false, true}};

    PuckType Type = PuckType::Hammer;
};

/// Hangs over the track, and springs up for a win.
struct CrownPiece : LevelPiece {
    void Describe(JsonFields&) override {}

    void Build(SceneObject& object, const LevelPlan&) const override {
        // Added to the place that the object already has, so the crown hangs above the piece's own
        // spot.
        object.SetLocalPose({object.LocalPosition() + Vec3(0, 5.6f, 0), {}, Vec3(4)});
        object.Add<SimpleRotate>({.rotateVector = {0, 60, 0}});
        // The crown is a child, which leaves the spinning to the parent and lets PopIn work on an
        // object of its own.
        SceneObject& ornament = object.AddChild("Ornament");
        AddCrownLook(ornament);
        ornament.Add<RunCues>({._onWin = {&ornament.Add<Crown>(), &Crown::PopIn}});
    }
};

}  // namespace

// A kind can be used in level files once it is listed here. The table is static, so the returned
// span stays valid.
std::span<const PieceKind> SpecialPieces() {
    static constexpr PieceKind kinds[] = {PieceKind::Of<Gem>("gem"),        PieceKind::Of<Gap>("gap"),
                                          PieceKind::Of<Pit>("pit"),        PieceKind::Of<Block>("block"),
                                          PieceKind::Of<PuckPiece>("puck"), PieceKind::Of<CrownPiece>("crown")};
    return kinds;
}

}  // namespace Halvex
