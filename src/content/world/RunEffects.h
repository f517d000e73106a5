#pragma once

// The particle effects of the run. Each is added to the object itself; further layers become its children.
namespace Halvex {

class ParticleSystem;
class SceneObject;
class Trail;

/// Puffs only while its object moves.
ParticleSystem& AddRunningDust(SceneObject& object);
/// White, to be tinted.
ParticleSystem& AddColorBurst(SceneObject& object);
/// Plays by itself.
ParticleSystem& AddGemGlow(SceneObject& object);
ParticleSystem& AddGemBurst(SceneObject& object);
/// The object stands on the middle of the finish line.
ParticleSystem& AddFinishConfetti(SceneObject& object, float trackWidth);
ParticleSystem& AddExhaust(SceneObject& object);
/// Plays by itself.
ParticleSystem& AddEngineFire(SceneObject& object);
/// Plays by itself.
ParticleSystem& AddExplosion(SceneObject& object);
Trail& AddTireTrack(SceneObject& object);
Trail& AddCannonballTrail(SceneObject& object, float radius);

}  // namespace Halvex
