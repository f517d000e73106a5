/*
 * Builds the pieces that stand in the crowd's way. Each reads its fields in `Describe` and makes
 * its objects from them in `Build`. What holds its ground is set up by `MakeFixedObstacle`, what
 * can be knocked about by `MakeLooseObstacle`; the spinner and the cannon also pass the component
 * that drives them to `RunOnlyDuringPlay`. The bumper and the cannon's balls set their own layers
 * and tags, because they follow other rules. `HazardPieces` ties each type to its name in a level.
 */
#include "content/levels/Arrangement.h"
#include "content/levels/LevelPiece.h"
#include "content/world/PieceLooks.h"
#include "content/world/RunEffects.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/Tags.h"
#include "gameplay/props/Cannon.h"
#include "gameplay/props/Obstacle.h"
#include "gameplay/props/Ornaments.h"
#include "gameplay/props/Resetter.h"
#include "gameplay/run/RunCues.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehicleDamage.h"
#include "gameplay/vehicles/VehicleVisual.h"

namespace Halvex {
namespace {

constexpr float WallHeight = 1.8f;

// The body is kinematic, so a collision does not push it, though a script may still turn it, as
// with the spinner's bar. The shape is centred on the object, which therefore has to be raised by
// half its height to stand on the floor.
void MakeFixedObstacle(SceneObject& object, Shape shape, MeshRenderer& look) {
    object.SetLayer(Layers::Fixed);
    object.SetTag(Tags::Obstacle);
    object.Add<Collider>(shape);
    object.Add<RigidBody>(RigidBody::Settings{.Kinematic = true});
    object.Add<Obstacle>({._meshRenderer = look});
}

/// Frozen until the run begins, so that it starts from the same place however long the home screen was up.
void MakeLooseObstacle(SceneObject& object, Shape shape, Surface surface, float mass, MeshRenderer& look) {
    object.SetLayer(Layers::Loose);
    object.SetTag(Tags::Obstacle);
    object.Add<Collider>(shape, surface);
    object.Add<RigidBody>(
        RigidBody::Settings{.Mass = mass, .Constraints = BodyConstraints::Frozen(), .MaxAngularSpeed = 30});
    object.Add<Obstacle>({._meshRenderer = look});
    object.Add<Resetter>();
}

/// From Play until a win: every attempt meets it at the same point of its round, and it harms no winner.
void RunOnlyDuringPlay(Component& machine) {
    const auto switchTo = [&machine](bool on) {
        return Action<>(&machine, [&machine, on] { machine.SetEnabled(on); });
    };
    // Off from the start, since no cue has come yet when the level is built. An attempt that ends
    // without a win is switched off by the reset.
    machine.SetEnabled(false);
    machine.Object().Add<RunCues>({._onBegin = switchTo(true), ._onWin = switchTo(false), ._onReset = switchTo(false)});
}

SceneObject& AddRaised(SceneObject& object, std::string name, float height) {
    SceneObject& child = object.AddChild(std::move(name));
    child.SetLocalPosition({0, height, 0});
    return child;
}

// What derives from this counts as deadly. The bumper derives from `LevelPiece` itself.
struct Hazard : LevelPiece {
    bool IsDeadly() const override { return true; }
};

struct Wall : Hazard {
    void Describe(JsonFields& fields) override {
        ReadPositive(fields("turn", Turn), "size", Size);
        Layout.Describe(fields);
    }

    void Build(SceneObject& object, const LevelPlan&) const override {
        // The recipe keeps its own copy of the size instead of pointing back at this piece.
        const auto build = [size = Vec3(Size.x, WallHeight, Size.y)](SceneObject& wall) {
            MakeFixedObstacle(wall, Shape::Box(size), AddWallLook(wall, size));
        };
        Layout.Place(object, {"Wall", build}, WallHeight / 2);
    }

    Vec2 Size{4, 1};
    Arrangement Layout{8};
};

struct Post : Hazard {
    static constexpr float Height = 2.4f;

    void Describe(JsonFields& fields) override {
        ReadPositive(fields("turn", Turn), "size", Size);
        Layout.Describe(fields);
    }

    void Build(SceneObject& object, const LevelPlan&) const override {
        const auto build = [radius = Size / 2](SceneObject& post) {
            // The round ends lie beyond what is seen of it, or it would be narrow at a runner's feet.
            MakeFixedObstacle(post, Shape::Capsule(radius, Height + 2 * radius), AddPostLook(post, radius, Height));
        };
        // At size 1 the capsule is 3.4 long about a middle at 1.2, so it reaches from -0.5 to 2.9
        // and has its full width from the floor up to 2.4.
        Layout.Place(object, {"Post", build}, Height / 2);
    }

    float Size = 1;
    Arrangement Layout{4};
};

struct Spinner : Hazard {
    static constexpr float Thickness = 0.6f;
    static constexpr float Height = 0.8f;

    // Only the size must be positive: a negative speed turns the bar the other way.
    void Describe(JsonFields& fields) override { ReadPositive(fields("turn", Turn)("speed", Speed), "size", Size); }

    void Build(SceneObject& object, const LevelPlan&) const override {
        AddSpinnerBaseLook(object);
        SceneObject& bar = AddRaised(object, "Bar", Height);
        const Vec3 size{Size, Thickness, Thickness};
        MakeFixedObstacle(bar, Shape::Box(size), AddSpinnerLook(bar, size));
        // `MakeFixedObstacle` adds no `Resetter`, as walls and posts do not move. This bar does.
        bar.Add<Resetter>();
        RunOnlyDuringPlay(bar.Add<SimpleRotate>({.rotateVector = {0, Speed, 0}, ._inPhysicsSteps = true}));
    }

    float Size = 6;
    /// Degrees a second, clockwise from above.
    float Speed = 120;
};

struct Crate : Hazard {
    void Describe(JsonFields& fields) override {
        ReadPositive(fields("turn", Turn)("stacked", Stacked), "size", Size);
        // Has to stand between the two reads: it needs the size from the level, and a "gap" from
        // the level must still replace it. Crates of size 2 stand 2.2 apart, which leaves 0.2
        // between them.
        Layout.Gap = Vec2(Size * 1.1f);
        Layout.Describe(fields);
    }

    void Build(SceneObject& object, const LevelPlan&) const override {
        const auto build = [size = Vec3(Size)](SceneObject& crate) {
            MakeLooseObstacle(crate, Shape::Box(size), {.Friction = 0.3f, .Bounce = 0.4f}, 0.4f,
                              AddCrateLook(crate, size));
        };
        Layout.Place(object, {"Crate", build}, Size / 2, Stacked);
    }

    float Size = 1.2f;
    bool Stacked = false;
    Arrangement Layout{1};
};

struct Ball : Hazard {
    void Describe(JsonFields& fields) override {
        ReadPositive(fields, "size", Size);
        Layout.Describe(fields);
    }

    void Build(SceneObject& object, const LevelPlan&) const override {
        const auto build = [radius = Size / 2](SceneObject& ball) {
            // Light and lively, so that a kick sends it on faster than the crowd runs.
            MakeLooseObstacle(ball, Shape::Sphere(radius), {.Friction = 0.01f, .Bounce = 0.95f}, 0.35f,
                              AddBallLook(ball, radius));
        };
        Layout.Place(object, {"Ball", build}, Size / 2);
    }

    float Size = 1.4f;
    Arrangement Layout{2};
};

struct CannonPiece : Hazard {
    static constexpr float BallRadius = 0.6f;
    static constexpr float MuzzleHeight = 0.9f;

    // Faces back towards the start unless the level gives a "turn". `Describe` runs on the
    // finished object, so this is only a default.
    CannonPiece() { Turn = 180; }

    void Describe(JsonFields& fields) override {
        ReadPositive(fields("turn", Turn), "every", Every);
        ReadPositive(fields, "speed", Speed);
        ReadPositive(fields, "range", Range);
    }

    void Build(SceneObject& object, const LevelPlan&) const override {
        SceneObject& muzzle = AddRaised(object, "Muzzle", MuzzleHeight);
        muzzle.SetLayer(Layers::Fixed);
        muzzle.SetTag(Tags::Obstacle);
        // Covers the body of the cannon from the floor up to 1.8. It ends 0.7 behind the muzzle's
        // origin, more than the ball's radius of 0.6, so a ball at that origin does not touch it.
        muzzle.Add<Collider>(Shape::Box({1.6f, 2 * MuzzleHeight, 1.6f}, {0, 0, -1.5f}));
        AddCannonLook(muzzle, MuzzleHeight);
        // The range is turned into a lifetime at the speed of firing: 30 at a speed of 12 gives
        // 2.5 seconds. `Describe` takes no speed of zero, which would break the division.
        RunOnlyDuringPlay(muzzle.Add<Cannon>({._prefabToFire = {"Cannonball", BuildBall},
                                              ._fireRate = Every,
                                              ._fireSpeed = Speed,
                                              ._objectLifetime = Range / Speed}));
    }

    /// It is no `Obstacle`, which would hang at the muzzle until the crowd came near.
    static void BuildBall(SceneObject& ball) {
        ball.SetLayer(Layers::Loose);
        ball.SetTag(Tags::Obstacle);
        ball.Add<Collider>(Shape::Sphere(BallRadius), Surface{.Friction = 0, .Bounce = 0.5f});
        // Not frozen like the other loose things, because a ball has to fly as soon as it is
        // fired.
        ball.Add<RigidBody>(RigidBody::Settings{.Mass = 6});
        AddBallLook(ball, BallRadius);
        AddCannonballTrail(ball, BallRadius);
    }

    float Every = 1.5f;
    float Speed = 12;
    float Range = 30;
};

// A low wall to slide along or bounce off. It has no friction, a tag of its own in place of
// `Tags::Obstacle`, and no `Obstacle` component.
struct Bumper : LevelPiece {
    static constexpr float Height = 1.4f;

    void Describe(JsonFields& fields) override { ReadPositive(fields("turn", Turn), "size", Size); }

    void Build(SceneObject& object, const LevelPlan&) const override {
        SceneObject& wall = AddRaised(object, "Wall", Height / 2);
        const Vec3 size{Size.x, Height, Size.y};
        wall.SetLayer(Layers::Fixed);
        wall.SetTag(Tags::FriendlyObstacle);
        wall.Add<Collider>(Shape::Box(size), Surface{.Friction = 0, .Bounce = 0.6f});
        AddBumperLook(wall, size);
    }

    // Across and along the track before any turn, so by default a thin wall that runs with the
    // crowd.
    Vec2 Size{1, 12};
};

struct Car : Hazard {
    static constexpr Vec3 Size{2.2f, 1.6f, 4.2f};

    void Describe(JsonFields& fields) override { fields("turn", Turn)("color", Tint); }

    void Build(SceneObject& object, const LevelPlan&) const override {
        SceneObject& car = AddRaised(object, "Car", Size.y / 2);
        SceneObject& body = car.AddChild("Body");
        // Only the look is turned. The collider and the parts below use the car's own axes, in
        // which the engine lies towards the start and the exhaust towards the finish.
        body.SetLocalRotation(Euler(0, 180, 0));
        MakeLooseObstacle(car, Shape::Box(Size), {.Friction = 0.2f}, 12, AddCarLook(body, Size, Tint));

        // Places a part by its share of the car's size, from the middle of the box, so 0.5 is a
        // face. The exhaust's 0.5 along the length of 4.2 puts it 2.1 back, at the very end.
        const auto at = [&car](std::string name, Vec3 share) -> SceneObject& {
            SceneObject& part = car.AddChild(std::move(name));
            part.SetLocalPosition(Size * share);
            return part;
        };
        auto& visual =
            car.Add<VehicleVisual>({._vehicleBody = body,
                                    ._enginePosition = at("Engine", {0, 0.15f, -0.35f}),
                                    ._tires = {at("Tire", {-0.4f, -0.48f, 0.3f}), at("Tire", {0.4f, -0.48f, 0.3f})}});
        auto& damage = car.Add<VehicleDamage>();
        auto& vehicle = car.Add<Vehicle>(
            {._health = 30, ._vehicleDamage = damage, ._exhaustVFX = AddExhaust(at("Exhaust", {0.25f, -0.3f, 0.5f}))});
        // The two point at each other. The damage has to exist before the vehicle can be given it,
        // so its own link back is set afterwards.
        damage.Wiring()._vehicle = vehicle;

        // Runs long after `Build` has returned. That works because the names it captures are
        // references to components; a plain local value captured this way would be gone by then.
        const auto repair = [&] {
            damage.Reset();
            visual.ShowEngineFire(false);
            vehicle.SetDriveable(true);
        };
        car.Add<RunCues>({._onReset = {&car, repair}});
    }

    Color Tint = PieceColors::Hazard;
};

}  // namespace

std::span<const PieceKind> HazardPieces() {
    // Static, because the span that is returned points into it.
    static constexpr PieceKind kinds[] = {PieceKind::Of<Wall>("wall"),       PieceKind::Of<Post>("post"),
                                          PieceKind::Of<Spinner>("spinner"), PieceKind::Of<Crate>("crate"),
                                          PieceKind::Of<Ball>("ball"),       PieceKind::Of<CannonPiece>("cannon"),
                                          PieceKind::Of<Bumper>("bumper"),   PieceKind::Of<Car>("car")};
    return kinds;
}

}  // namespace Halvex
