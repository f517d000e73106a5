/*
 * Derives whether a component runs from its own switch, its creation and its object's state, and
 * ties its routines to the result. Only a change of that result has an effect, so
 * `MatchObjectState` can be called after anything that might matter.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Routines.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    MatchObjectState();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    _hasRoutines = true;
    return Routines::Get().Start({.Owner = Watch(), .EndsWhenDisabled = true}, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares components without routines the search through all running ones.
    if (std::exchange(_hasRoutines, false)) Routines::Get().StopThoseOf(*this);
}

void Component::CreateIfDue() {
    if (_created || !_object->IsActive()) return;
    _created = true;
    Guarded([this] { OnCreate(); });
}

void Component::MatchObjectState() {
    const bool shouldRun = _created && _enabled && _object->IsActive();
    if (_running == shouldRun) return;

    // Set before the callbacks, so that a nested call compares with the new state.
    _running = shouldRun;
    if (_running) {
        Lifecycle::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        StopAllRoutines();
        Guarded([this] { OnDisable(); });
    }
}

}  // namespace Halvex
