#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Halvex {

class ParticleSystem;

struct VehicleVisualFields {
    Ref<SceneObject> _vehicleBody;
    Ref<SceneObject> _enginePosition;
    std::vector<Ref<SceneObject>> _tires;
};

/// A vehicle's tyre tracks, engine fire and explosion.
class VehicleVisual : public Wired<VehicleVisualFields> {
public:
    void ShowEngineFire(bool show);
    void Explode();

private:
    void OnStart() override;

    Ref<ParticleSystem> _engineFire;
    Ref<SceneObject> _explosion;
};

}  // namespace Halvex
