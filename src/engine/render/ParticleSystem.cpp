/*
 * Simulates the particles of an effect and turns them into sprite quads. `Play` starts the clock
 * and emits the burst through `Emit`, which also puts the system on the list. From then on
 * `Advance` moves the particles, drops the expired ones and lets `EmitOverTime` add those that
 * have fallen due, until none are left and it takes the system off again. `Submit` only reads this
 * state, building four corners for each live particle.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

// In the corner order of `CornersOf`, since `Submit` pairs the two by index; v is 1 at the bottom.
constexpr std::array<Vec2, 4> CornerUvs{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
/// The share of its sliding and spinning that a particle keeps at a bounce.
constexpr float Slide = 0.7f;
/// An emitter that moves further in one frame has jumped, not travelled.
constexpr float LongestStride = 3;

/// Where a particle starts and which way it goes, in the emitter's axes.
struct Launch {
    Vec3 Position;
    Vec3 Direction;
};

Launch RandomLaunch(const ParticleEffect& effect, Random& random) {
    const float turn = random.Range(0, 2 * Pi);
    const Vec3 level(std::cos(turn), 0, std::sin(turn));
    // The square root spreads points evenly over a disc: a random value of 0.25 gives 0.5, so a
    // quarter of them fall within half the radius, which is a quarter of the area.
    const float reach = std::sqrt(random.Value());
    // A cone uses the same `reach` for place and tilt, so particles nearer its rim lean further
    // out.
    const float tilt = Radians(effect.ConeAngle) * reach;
    const Vec3 inCone = level * std::sin(tilt) + Axis::Up * std::cos(tilt);
    const auto outwards = [](Vec3 direction, float distance) { return Launch{direction * distance, direction}; };
    switch (effect.Shape) {
        case EmitterShape::Sphere: return outwards(random.OnUnitSphere(), effect.Radius * reach);
        case EmitterShape::Cone: return {level * effect.Radius * reach, inCone};
        case EmitterShape::Circle: return outwards({level.x, level.z, 0}, effect.Radius);
        case EmitterShape::Ring: return outwards(level, effect.Radius);
        case EmitterShape::Box: break;
    }
    // Taking off 0.5 centres the box on the emitter, half of `BoxSize` to each side.
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * effect.BoxSize, inCone};
}

template <class Value>
Value OverLife(const std::vector<Value>& keys, const Particle& particle, Value neutral) {
    if (keys.empty()) return neutral;
    // With three keys, a quarter of the life gives place 0.5, halfway between the first two. At
    // the end of life the place is the last key itself, which is why the next key is clamped
    // below.
    const float place = Clamp01(particle.Age / particle.Lifetime) * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
}

Quat Orientation(ParticleFacing facing, const Particle& particle, Quat eye) {
    const Quat roll = AngleAxis(particle.Angle, Axis::Forward);
    switch (facing) {
        case ParticleFacing::Camera: return eye * roll;
        case ParticleFacing::Tumbling: return AngleAxis(particle.Angle, particle.TumbleAxis);
        case ParticleFacing::Up: return AngleAxis(90, Axis::Right) * roll;
        case ParticleFacing::Flight: break;
    }
    // Seen from the eye, only x and y of the velocity matter for the turn on screen. Flight
    // straight up gives an angle of 0; the particle's own `Angle` is not used here.
    const Vec3 seen = glm::conjugate(eye) * particle.Velocity;
    return eye * AngleAxis(Degrees(std::atan2(-seen.x, seen.y)), Axis::Forward);
}

}  // namespace

template <class Function>
void ParticleSystem::ForEachChildSystem(Function function) {
    for (const auto& child : Object().Children()) {
        if (auto* system = child->Get<ParticleSystem>()) function(*system);
    }
}

// The early return also skips the children. A system that is not running emits nothing itself but
// still passes the call on.
void ParticleSystem::Play() {
    if (_playing) return;
    if (IsRunning()) {
        _playing = true;
        _playTime = 0;
        // Without this the first step would count the way from wherever the emitter was when it
        // last played.
        _lastPosition = Object().Position();
        // Effects that begin together then do not puff in step.
        _owedParticles = Effect.PerDistance > 0 ? Renderer::Get().EffectRandom().Value() : 0;
        Emit(Effect.Burst);
    }
    ForEachChildSystem([](ParticleSystem& child) { child.Play(); });
}

void ParticleSystem::Replay() {
    // `Play` would return at once if the system were still marked as playing.
    Stop();
    Play();
}

void ParticleSystem::Stop() {
    // The system stays on the list, so `Advance` goes on moving the live particles and takes it
    // off when they are gone.
    _playing = false;
    ForEachChildSystem([](ParticleSystem& child) { child.Stop(); });
}

void ParticleSystem::Clear() {
    _particles.clear();
    ForEachChildSystem([](ParticleSystem& child) { child.Clear(); });
}

void ParticleSystem::SetTint(Color tint) {
    _tint = tint;
    ForEachChildSystem([tint](ParticleSystem& child) { child.SetTint(tint); });
}

void ParticleSystem::Emit(int count) {
    if (!IsRunning()) return;
    // Needed even for a count of 0: an effect without a burst relies on `Advance` being called to
    // emit over time.
    SetListed(true);
    Random& random = Renderer::Get().EffectRandom();
    const auto pick = [&random](Spread spread) { return random.Range(spread.From, spread.To); };
    const Pose& emitter = Object().WorldPose();
    // With 390 alive and a maximum of 400, a burst of 30 adds 10. When there is no room the count
    // is 0 or less and the loop does not run.
    count = std::min(count, Effect.MaxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i) {
        const Launch launch = RandomLaunch(Effect, random);
        const Color color =
            Effect.Palette.empty() ? Colors::White : Effect.Palette[random.Index(Effect.Palette.size())];
        _particles.push_back({.Position = emitter.Position + emitter.Rotation * launch.Position,
                              .Velocity = emitter.Rotation * launch.Direction * pick(Effect.Speed),
                              .Lifetime = pick(Effect.Lifetime),
                              .Size = pick(Effect.Size),
                              .Angle = pick(Effect.Angle),
                              .Spin = pick(Effect.Spin),
                              .TumbleAxis = random.OnUnitSphere(),
                              .Color = color * _tint});
    }
}

std::array<Vec3, 4> ParticleSystem::CornersOf(const Particle& particle, Quat eye) const {
    const Quat orientation = Orientation(Effect.Facing, particle, eye);
    // `Size` is the full width and `Aspect` stretches only the height: 0.2 with an aspect of 2 is
    // 0.2 wide and 0.4 high.
    const float half = particle.Size * OverLife(Effect.SizeOverLife, particle, 1.0f) / 2;
    const Vec3 right = orientation * Axis::Right * half;
    const Vec3 up = orientation * Axis::Up * (half * Effect.Aspect);
    const Vec3 center = particle.Position;
    return {center - right - up, center - right + up, center + right + up, center + right - up};
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.Color * OverLife(Effect.ColorOverLife, particle, Colors::White);
}

const Texture& ParticleSystem::SpriteTexture() const {
    return Gpu::Get().SpriteTexture(Effect.Sprite);
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    if (!DrawnByCameras || _particles.empty()) return;
    std::vector<SpriteVertex>& vertices = queue.Sprites(SpriteTexture());
    for (const Particle& particle : _particles) {
        Pixel color = Pixel::From(ColorOf(particle));
        if (Effect.Additive) color.A = 0;
        const std::array<Vec3, 4> corners = CornersOf(particle, queue.CurrentView().Eye.Rotation);
        for (size_t i = 0; i < corners.size(); ++i) vertices.push_back({corners[i], CornerUvs[i], color});
    }
}

void ParticleSystem::OnEnable() {
    if (Effect.PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    _playing = false;
    _particles.clear();
    SetListed(false);
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes before emitting, so new particles are not aged in the step that makes them.
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    // A looping effect emits until it is stopped; any other needs a rate and time left.
    const bool isEmitting = _playing && (Effect.Looping || (Effect.Rate > 0 && _playTime < Effect.Duration));
    if (isEmitting) {
        EmitOverTime(seconds);
    } else if (_particles.empty()) {
        // Reached only when emission is over and the last particle has gone, so a finished burst
        // counts as playing while any of it is alive.
        _playing = false;
        SetListed(false);
    }
}

void ParticleSystem::EmitOverTime(float seconds) {
    _playTime += seconds;
    const Vec3 position = Object().Position();
    // Stores the new position for the next step while handing back the old one.
    const float travelled = glm::distance(position, std::exchange(_lastPosition, position));
    // Fractions are carried over: at 30 a second and steps of 1/60 s, 0.5 is owed each step and
    // one particle appears every second step. A jump adds nothing for its distance.
    _owedParticles += Effect.Rate * seconds + (travelled < LongestStride ? Effect.PerDistance * travelled : 0);
    if (Effect.Looping && _playTime >= Effect.Duration) {
        _playTime = 0;
        // Each new round repeats the burst by adding it to what is owed.
        _owedParticles += static_cast<float>(Effect.Burst);
    }
    const float due = std::floor(_owedParticles);
    _owedParticles -= due;
    if (due > 0) Emit(static_cast<int>(due));
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.Age += seconds;
    particle.Velocity.y -= Effect.Gravity * seconds;
    // Dividing keeps the direction however long the step is: a drag of 20 over 0.1 s leaves a
    // third of the speed, where multiplying by 1 - 2 would reverse it.
    particle.Velocity /= 1 + Effect.Drag * seconds;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
    if (!_collisionPlane) return;

    const Vec3 normal = _collisionPlane->Up();
    // Signed distance from the plane, negative behind it.
    const float height = glm::dot(particle.Position - _collisionPlane->Position(), normal);
    if (height >= 0) return;
    const float rise = glm::dot(particle.Velocity, normal);
    // Lifts the particle back onto the surface, so that it does not count as behind the plane
    // again next step.
    particle.Position -= normal * height;
    // The part along the plane is slowed by `Slide`; the part across it always ends up pointing
    // away. A `rise` of -4 with a bounce of 0.35 becomes 1.4.
    particle.Velocity = (particle.Velocity - normal * rise) * Slide + normal * (std::abs(rise) * Effect.Bounce);
    particle.Spin *= Slide;
}

}  // namespace Halvex
