#include "gameplay/vehicles/VehicleVisual.h"

#include "core/config/ConfigFinder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/config/PrefabsConfig.h"

namespace Halvex {
namespace {

const PrefabsConfig& Prefabs() {
    return *ConfigFinder::Instance()->PrefabsConfig();
}

}  // namespace

void VehicleVisual::ShowEngineFire(bool show) {
    if (show && !_engineFire)
        _engineFire = Prefabs().EngineFirePrefab.Instantiate(*_enginePosition).Get<ParticleSystem>();
    if (_engineFire) show ? _engineFire->Play() : _engineFire->Stop();
}

void VehicleVisual::Explode() {
    // The same car may blow up in every attempt at its level.
    if (_explosion) _explosion->Destroy();
    _explosion = Prefabs().VehicleExplode.Instantiate(*_vehicleBody);
    Ref(_explosion->Get<ParticleSystem>())->Play();
}

void VehicleVisual::OnStart() {
    if (!_vehicleBody) {
        Log::Error("No vehicle body passed in!");
        Log::Error("INVALID FIELDS IN VEHICLE VISUALS!");
        return;
    }
    for (const Ref<SceneObject>& tire : _tires) Prefabs().TireTrackPrefab.Instantiate(*tire);
}

}  // namespace Halvex
