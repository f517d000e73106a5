/*
 * Plays a finish line's effect if it has one, and switches a timer's object off once the
 * `GameController` service exists.
 */
#include "gameplay/levels/Markers.h"

#include "core/Service.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void FinishLine::PlayVFX() const {
    if (_vfx) _vfx->Play();
}

Routine LevelTimer::HideRoutine() {
    co_await Until(Service<GameController>::Exists);
    Object().SetActive(false);
}

}  // namespace Halvex
