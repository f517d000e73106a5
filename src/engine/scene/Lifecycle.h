#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/System.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// Calls the running components in each phase of the frame, always in the order in which they were made, and frees
/// what has been destroyed.
class Lifecycle : public System<Lifecycle> {
public:
    void RunStarts();
    void RunPhysicsStep();
    void RunUpdates();
    void RunLateUpdates();
    void FreeDestroyed();

    int LiveObjects() const { return _liveObjects; }

private:
    friend class Component;
    friend class SceneObject;

    struct Roster {
        std::vector<Component*> Members;
        bool Sorted = true;
    };

    void Enlist(Component& component);
    void Run(Component::Phase phase, void (Component::*callback)());
    void DropIdle(Component::Phase phase);

    std::array<Roster, Component::PhaseCount> _rosters;
    std::vector<Ref<SceneObject>> _doomed;
    std::vector<Component*> _affected;
    uint64_t _lastSerial = 0;
    int _liveObjects = 0;
};

}  // namespace Halvex
