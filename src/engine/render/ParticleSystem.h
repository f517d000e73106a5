#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/ParticleEffect.h"

namespace Halvex {

class Texture;

/// Emits and moves the particles of one effect. They live in world space, and vanish when it is disabled.
///
/// `Play`, `Stop`, `Clear` and `SetTint` also reach the systems on the object's children, so that an effect can be
/// built in layers.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleEffect effect = {}) : Effect(std::move(effect)) {}

    /// Does nothing while it is playing.
    void Play();
    /// Begins again even while it is playing, on top of the particles that are still alive.
    void Replay();
    /// Ends the emission; live particles see their lives out.
    void Stop();
    void Clear();
    void Emit(int count);
    /// From `Play` until the last particle is gone, or until `Stop`.
    bool IsPlaying() const { return _playing; }

    /// Multiplies the colour of the particles emitted from now on.
    void SetTint(Color tint);
    /// Particles bounce off the plane through this object that is square to its up axis.
    void SetCollisionPlane(Ref<SceneObject> plane) { _collisionPlane = std::move(plane); }

    /// The live particles, oldest first. They may be changed and removed.
    std::vector<Particle>& Particles() { return _particles; }
    const std::vector<Particle>& Particles() const { return _particles; }

    /// A particle as an eye turned by `eye` sees it: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> CornersOf(const Particle& particle, Quat eye = {}) const;
    Color ColorOf(const Particle& particle) const;
    const Texture& SpriteTexture() const;

    void Submit(DrawQueue& queue) const override;

    ParticleEffect Effect;
    /// False for an effect that a canvas draws among its widgets.
    bool DrawnByCameras = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    void EmitOverTime(float seconds);
    void Move(Particle& particle, float seconds) const;
    template <class Function>
    void ForEachChildSystem(Function function);

    std::vector<Particle> _particles;
    Ref<SceneObject> _collisionPlane;
    Color _tint;
    bool _playing = false;
    float _playTime = 0;
    Vec3 _lastPosition;
    float _owedParticles = 0;
};

}  // namespace Halvex
