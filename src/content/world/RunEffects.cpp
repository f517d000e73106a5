/*
 * Describes the particle effects and trails of a run as plain data and attaches them to scene
 * objects. Each function fills in a ParticleEffect or a Trail, adds it to the given object and
 * returns a reference through which the caller can control or tint it. Effects of several parts
 * put the extra ones on the object with AddLayer and return the main one. Fire and explosion start
 * from the same Flames and differ in how they emit.
 */
#include "content/world/RunEffects.h"

#include "content/world/EffectParts.h"
#include "content/world/Modelling.h"
#include "content/world/PieceLooks.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

using namespace EffectParts;
using namespace PieceColors;

constexpr Color Smoke = Color::Hex(0x6A7090);

// The look shared by fire and explosion. It sets neither a rate nor a burst, so a caller has to
// add one of them. PlayOnEnable comes with it, which is why both effects start by themselves.
ParticleEffect Flames() {
    return {.Sprite = "particles/puff",
            .PlayOnEnable = true,
            .Radius = 0.3f,
            .Lifetime = {0.5f, 0.9f},
            .Angle = AnyAngle,
            .Spin = {-90, 90},
            .SizeOverLife = {0.5f, 1, 0.9f, 0.3f},
            .ColorOverLife = {Color::Hex(0xFFF3A0), Hazard, Danger, Smoke.WithAlpha(0.4f)}};
}

}  // namespace

ParticleSystem& AddRunningDust(SceneObject& object) {
    // Emission hangs on PerDistance alone, with no Rate or Burst. MaxParticles keeps a fast runner
    // from leaving more than three puffs at a time. Designated initialisers, here and below, have
    // to follow the order in which ParticleEffect declares its members.
    return object.Add<ParticleSystem>(ParticleEffect{.Sprite = "particles/puff",
                                                     .PerDistance = 0.16f,
                                                     .Looping = true,
                                                     .MaxParticles = 3,
                                                     .Shape = EmitterShape::Cone,
                                                     .Radius = 0.15f,
                                                     .Lifetime = {0.25f, 0.4f},
                                                     .Speed = {0.6f, 1.2f},
                                                     .Size = {0.3f, 0.5f},
                                                     .Angle = AnyAngle,
                                                     .SizeOverLife = {0.5f, 1, 0.8f},
                                                     .ColorOverLife = {Colors::White.WithAlpha(0.8f), Faded}});
}

ParticleSystem& AddColorBurst(SceneObject& object) {
    // The palette holds only white and a light grey, so a tint comes out in two shades of itself.
    // The wide cone throws the drops almost flat to the sides before gravity pulls them down.
    return object.Add<ParticleSystem>(ParticleEffect{.Sprite = "particles/dot",
                                                     .Burst = 14,
                                                     .Shape = EmitterShape::Cone,
                                                     .Radius = 0.2f,
                                                     .ConeAngle = 85,
                                                     .Lifetime = {0.4f, 0.7f},
                                                     .Speed = {3.5f, 8},
                                                     .Size = {0.2f, 0.46f},
                                                     .Palette = {Colors::White, Shade(0.88f)},
                                                     .Gravity = 16,
                                                     .Drag = 1.5f,
                                                     .SizeOverLife = {1, 0.9f, 0}});
}

ParticleSystem& AddGemGlow(SceneObject& object) {
    // Five sparkles a second that live 0.5 to 0.8 seconds leave about three visible at a time. The
    // radius of 0.95 reaches beyond the 0.68 of the gem's model, and a size that starts and ends
    // at 0 lets them swell and shrink instead of popping up.
    return object.Add<ParticleSystem>(ParticleEffect{.Sprite = "particles/sparkle",
                                                     .Rate = 5,
                                                     .Looping = true,
                                                     .PlayOnEnable = true,
                                                     .Radius = 0.95f,
                                                     .Lifetime = {0.5f, 0.8f},
                                                     .Speed = 0.25f,
                                                     .Size = {0.45f, 0.8f},
                                                     .Palette = {Colors::White, Color::Hex(0xE9B8FF), Gold},
                                                     .SizeOverLife = {0, 1, 0}});
}

ParticleSystem& AddGemBurst(SceneObject& object) {
    // The ring is a layer of its own; the reference returned belongs to the stars. Their negative
    // gravity makes them drift upwards while drag slows them down.
    AddLayer(object, Shockwave(4.5f, Gem));
    return object.Add<ParticleSystem>(ParticleEffect{.Sprite = "particles/star",
                                                     .Burst = 16,
                                                     .Lifetime = {0.45f, 0.8f},
                                                     .Speed = {5, 10},
                                                     .Size = {0.35f, 0.65f},
                                                     .Spin = {-300, 300},
                                                     .Palette = {Gem, Gold, Color::Hex(0xE9B8FF)},
                                                     .Gravity = -4,
                                                     .Drag = 3.5f,
                                                     .SizeOverLife = {1, 1, 0}});
}

ParticleSystem& AddFinishConfetti(SceneObject& object, float trackWidth) {
    for (const float side : BothSides) {
        ParticleEffect popper = Confetti();
        // A burst of 60 and then 8 a second for 2.5 seconds come to about 80 pieces from either
        // side.
        popper.Burst = 60;
        popper.Rate = 8;
        popper.Duration = 2.5f;
        popper.Shape = EmitterShape::Cone;
        popper.Speed = {10, 25};
        // On a track 10 wide the poppers stand at x -5 and 5. The roll changes sign with the side,
        // so that both lean 30 degrees towards the middle.
        AddLayer(object, popper).SetLocalPose({{side * trackWidth / 2, 0.5f, 1}, Euler(14, 0, side * 30)});
    }
    // Starts from a new Confetti(), so nothing set for the poppers carries over. This part sits on
    // the object itself, fills a box as wide as the track and 14 long, and is the one returned.
    ParticleEffect shower = Confetti();
    shower.Rate = 20;
    shower.Duration = 4;
    shower.Shape = EmitterShape::Box;
    shower.BoxSize = {trackWidth, 1, 14};
    shower.Speed = {14, 22};
    return object.Add<ParticleSystem>(shower);
}

ParticleSystem& AddExhaust(SceneObject& object) {
    // Nine puffs a second that last 0.6 seconds make a plume of about five. They grow from 0.3 of
    // their size while they rise and fade.
    return object.Add<ParticleSystem>(ParticleEffect{.Sprite = "particles/puff",
                                                     .Rate = 9,
                                                     .Looping = true,
                                                     .Lifetime = 0.6f,
                                                     .Speed = 0.4f,
                                                     .Size = 0.6f,
                                                     .Angle = AnyAngle,
                                                     .Palette = {Steel},
                                                     .Gravity = -2,
                                                     .SizeOverLife = {0.3f, 1},
                                                     .ColorOverLife = {Colors::White, Faded}});
}

ParticleSystem& AddEngineFire(SceneObject& object) {
    ParticleEffect fire = Flames();
    // Looping at 20 a second with lives of 0.5 to 0.9 seconds keeps some 10 to 18 flames burning.
    fire.Rate = 20;
    fire.Looping = true;
    fire.Shape = EmitterShape::Cone;
    fire.Speed = {1.8f, 3};
    fire.Size = {0.7f, 1.1f};
    return object.Add<ParticleSystem>(fire);
}

ParticleSystem& AddExplosion(SceneObject& object) {
    ParticleEffect blast = Flames();
    // One burst and no rate, so nothing follows the blast. High drag stops the fast flames soon,
    // after which the negative gravity carries them up as smoke.
    blast.Burst = 22;
    blast.Speed = {3, 11};
    blast.Size = {1.4f, 2.4f};
    blast.Gravity = -5;
    blast.Drag = 4;
    AddLayer(object, Shockwave(9, Gold));
    return object.Add<ParticleSystem>(blast);
}

Trail& AddTireTrack(SceneObject& object) {
    auto& track = object.Add<Trail>();
    track.Flat = true;
    track.Lifetime = 3;
    // Keeps the track from tapering. It copies the width that the new trail has at this moment, so
    // a caller who changes StartWidth later has to change EndWidth as well.
    track.EndWidth = track.StartWidth;
    track.StartColor = Ink.WithAlpha(0.4f);
    // The same ink at no opacity, so the track fades without changing its hue.
    track.EndColor = Ink.WithAlpha(0);
    return track;
}

Trail& AddCannonballTrail(SceneObject& object, float radius) {
    auto& trail = object.Add<Trail>();
    trail.Lifetime = 0.35f;
    // Three quarters of the ball's diameter: a radius of 0.4 gives 0.6 against 0.8, so the ball
    // hides the trail's blunt start.
    trail.StartWidth = radius * 1.5f;
    trail.StartColor = Gold.WithAlpha(0.7f);
    trail.EndColor = Hazard.WithAlpha(0);
    return trail;
}

}  // namespace Halvex
