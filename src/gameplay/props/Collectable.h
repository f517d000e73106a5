#pragma once

#include <vector>

#include "base/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Halvex {

class ParticleSystem;
class RigidBody;

/// A pick-up, which a runner collects by entering the trigger of its object.
class Collectable : public Component {
public:
    virtual void OnReset() { _collected = false; }
    virtual void Collect() { _collected = true; }
    bool Collected() const { return _collected; }

protected:
    void OnStart() override;

private:
    bool _collected = false;
};

struct CollectableGemFields {
    Ref<SceneObject> _model;
    // Either may be missing.
    Ref<ParticleSystem> _collectedVFX;
    Ref<ParticleSystem> _glowVFX;
    /// The object that holds the shards.
    Ref<SceneObject> _glassFragments;
    Material _fragmentMatOriginal;
    std::vector<Ref<RigidBody>> _fragments;
};

/// A spinning gem that shatters when it is collected.
class CollectableGem : public Wired<CollectableGemFields, Collectable> {
public:
    void OnReset() override;
    void Collect() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Shatter();
    void SetShardAlpha(float alpha);

    std::vector<Vec3> _initalFragmentPositions;
};

}  // namespace Halvex
