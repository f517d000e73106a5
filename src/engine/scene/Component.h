#pragma once

#include <cstdint>
#include <utility>

#include "base/Ref.h"
#include "engine/routine/Routine.h"

namespace Halvex {

class Collider;
class SceneObject;
struct Collision;

/// A piece of behaviour on a scene object. The engine tells it of its life and of each frame through the methods
/// below; an exception that leaves one of them is logged, and the frame goes on.
class Component : public Owner {
public:
    virtual ~Component() = default;

    /// Not available in the constructor: set up in `OnCreate`.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in its scene.
    bool IsRunning() const { return _running; }

    /// Rises with each component made: the stable order of everything that is done to several of them.
    uint64_t Serial() const { return _serial; }

    /// Starts a routine that is stopped when this component stops running, or by `StopAllRoutines`.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Told to the running components on a collider's object and on its body's, after the physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

protected:
    /// Once, when the object first becomes active. Its whole scene or template is built and wired by then.
    virtual void OnCreate() {}
    /// Each time it begins to run, after everything that woke with it was created.
    virtual void OnEnable() {}
    /// Once, before its first step or update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Its object has a new parent, or a new place among its siblings.
    virtual void OnParentChanged() {}
    /// At the end of the frame, and only if it was created. What dies with it is still whole.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum Phase : uint8_t { Start, PhysicsStep, Update, LateUpdate, PhaseCount };

    // Override these freely. They are private because reaching one of them here means that it was not overridden,
    // which takes the component off that list for good.
    virtual void OnPhysicsStep() { _idleIn[PhysicsStep] = true; }
    virtual void OnUpdate() { _idleIn[Update] = true; }
    virtual void OnLateUpdate() { _idleIn[LateUpdate] = true; }

    void CreateIfDue();
    void MatchObjectState();

    SceneObject* _object = nullptr;
    uint64_t _serial = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _hasRoutines = false;
    bool _idleIn[PhaseCount] = {};
    bool _listedIn[PhaseCount] = {};
};

/// Base of a component that takes values and references from its scene. They are declared once, in a struct, and are
/// then the component's own fields:
///
///     struct CannonFields { ObjectTemplate _prefabToFire; float _fireRate = 1; };
///     class Cannon : public Wired<CannonFields> { ... };
///
///     auto& cannon = object.Add<Cannon>({._fireRate = 2});
///     cannon.Wiring()._prefabToFire = ball;
template <class FieldSet, class Base = Component>
class Wired : public Base, protected FieldSet {
public:
    using Fields = FieldSet;

    /// For the code that builds the scene, and for nobody after it.
    Fields& Wiring() { return *this; }
};

}  // namespace Halvex
