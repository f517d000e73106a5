/*
 * Keeps a roster of components for each phase and calls its members by serial. Steps and updates
 * first empty the start roster, so that `OnStart` comes before them. Members that have stopped or
 * are idle in a phase leave its roster after the run, and `Enlist` brings them back when they run
 * again. Destroyed objects wait in `_doomed` until `FreeDestroyed`.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace Halvex {

void Lifecycle::RunStarts() {
    // One start may wake further components.
    while (!_rosters[Component::Start].Members.empty()) Run(Component::Start, &Component::OnStart);
}

void Lifecycle::RunPhysicsStep() {
    RunStarts();
    Run(Component::PhysicsStep, &Component::OnPhysicsStep);
}

void Lifecycle::RunUpdates() {
    RunStarts();
    Run(Component::Update, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunStarts();
    Run(Component::LateUpdate, &Component::OnLateUpdate);
}

void Lifecycle::FreeDestroyed() {
    if (_doomed.empty()) return;

    // Everything is told before anything is freed; being told may doom more.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (SceneObject* object = _doomed[i].Get()) object->TellOfDestruction();
    }
    // Rosters hold plain pointers, so stopped components must leave them before their objects are
    // freed.
    for (int phase = 0; phase < Component::PhaseCount; ++phase) DropIdle(static_cast<Component::Phase>(phase));

    for (const Ref<SceneObject>& object : std::exchange(_doomed, {})) {
        // An object doomed along with its parent may already have been freed with it.
        if (!object) continue;
        if (object->Parent()) {
            // Dropping the returned pointer frees the object.
            object->LeaveParent();
        } else {
            Scenes::Get().Free(*object);
        }
    }
}

void Lifecycle::Enlist(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        // A component switched off and on again between two runs is still listed, and must not be
        // added twice.
        if (component._idleIn[phase] || std::exchange(component._listedIn[phase], true)) continue;
        Roster& roster = _rosters[phase];
        // Serials 4 and 7 followed by 5 leave the roster unsorted until the next run.
        if (!roster.Members.empty() && roster.Members.back()->_serial > component._serial) roster.Sorted = false;
        roster.Members.push_back(&component);
    }
}

void Lifecycle::Run(Component::Phase phase, void (Component::*callback)()) {
    Roster& roster = _rosters[phase];
    if (!std::exchange(roster.Sorted, true)) std::ranges::sort(roster.Members, {}, &Component::_serial);

    // Callbacks may enlist others and so move the vector's storage, hence the index. Those added
    // wait for the next run.
    for (size_t i = 0, count = roster.Members.size(); i < count; ++i) {
        Component& component = *roster.Members[i];
        // A component is idle in the start phase once it has started, and takes part in the others only from then on.
        const bool started = component._idleIn[Component::Start];
        if (!component._running || started == (phase == Component::Start)) continue;
        component._idleIn[Component::Start] = true;
        Guarded([&] { (component.*callback)(); });
    }
    DropIdle(phase);
}

void Lifecycle::DropIdle(Component::Phase phase) {
    std::erase_if(_rosters[phase].Members, [phase](Component* component) {
        component->_listedIn[phase] = component->_running && !component->_idleIn[phase];
        return !component->_listedIn[phase];
    });
}

}  // namespace Halvex
