#pragma once

#include "base/Color.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/run/Resettable.h"

namespace Halvex {

class MeshRenderer;

struct ObstacleFields {
    // Each is taken from the object when it is not set.
    Ref<Halvex::MeshRenderer> _meshRenderer;
    Ref<RigidBody> _rigidbody;
};

/// A hazard with a body. Its constraints go when the run begins, but it holds still until the crowd is near.
class Obstacle : public Wired<ObstacleFields, Resettable> {
public:
    /// Another like it as it is now, made from its template.
    Obstacle& CopyAt(Vec3 position) const;
    /// A clone lasts until the next reset.
    void SetIsClone() { _isClone = true; }
    void GoneThroughGate() { _hasGoneThroughGate = true; }
    void Reset() override;

    bool HasGoneThroughGate() const { return _hasGoneThroughGate; }
    Halvex::MeshRenderer& MeshRenderer() const { return *_meshRenderer; }
    RigidBody& Rigidbody() const { return *_rigidbody; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnGameBegin() override;

    BodyConstraints _originalConstraints;
    Color _originalColor;
    bool _hasGoneThroughGate = false;
    bool _isActive = false;
    bool _isClone = false;
};

}  // namespace Halvex
