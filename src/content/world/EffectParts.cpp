/*
 * Supplies ready-made particle settings and a way to stack effects: a caller takes a
 * ParticleEffect, adjusts it if needed and hands it to AddLayer, which plays it from a child
 * object.
 */
#include "content/world/EffectParts.h"

#include "content/world/PieceLooks.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Halvex::EffectParts {

using namespace PieceColors;

SceneObject& AddLayer(SceneObject& object, ParticleEffect effect) {
    // Returns the new child, not the object passed in, so a further call on the result nests one
    // level deeper.
    return object.AddChild("Layer").Add<ParticleSystem>(std::move(effect)).Object();
}

ParticleEffect Shockwave(float size, Color color) {
    // One particle with no speed: the ring stays in place and spreads by growing. At size 4 it
    // starts at 0.6.
    return {.Sprite = "particles/ring",
            .Burst = 1,
            .Lifetime = 0.35f,
            .Speed = 0,
            .Size = size,
            .Palette = {color},
            .SizeOverLife = {0.15f, 0.75f, 1},
            .ColorOverLife = {Colors::White, Colors::White, Faded}};
}

ParticleEffect Confetti() {
    return {.Facing = ParticleFacing::Tumbling,
            .Lifetime = {2.6f, 3.8f},
            .Size = {0.2f, 0.3f},
            .Aspect = 1.6f,
            .Angle = AnyAngle,
            .Spin = {300, 700},
            .Palette = {Danger, Gold, Crowd, Friendly, Gem, Color::Hex(0xFF7AC6)},
            .Gravity = 6,
            .Drag = 1.7f,
            .SizeOverLife = {1, 1, 1, 1, 1, 0}};
}

}  // namespace Halvex::EffectParts
