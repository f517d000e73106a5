#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/LayerMatrix.h"
#include "engine/physics/simulation/TriggerSweep.h"

class btCollisionConfiguration;

namespace Halvex {

class BulletWorld;
class Joint;
class SimulatedJoint;

/// Keeps Bullet's world a mirror of the running bodies, colliders and joints, and steps it. What has changed is built
/// anew in the order in which the components were made, whatever the order in which they changed.
class Simulation {
public:
    Simulation();
    ~Simulation();

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);
    void SetLayersMeet(int first, int second, bool meet);

    void NoteChange(Component& component);
    void StartAfresh();
    void Step(Contacts& contacts);
    std::optional<CastHit> Cast(Vec3 from, Vec3 to, float radius, uint32_t layers);

private:
    void CatchUp();
    void DropOutdated();
    void Mirror(Component& component);
    void ConnectJoints();
    SimulatedBody* Find(const RigidBody* body) const;

    Vec3 _gravity{0, -9.81f, 0};
    LayerMatrix _layers;
    std::unique_ptr<btCollisionConfiguration> _configuration;
    std::unique_ptr<BulletWorld> _world;
    /// Those above come first, so that placing one never moves another that has been placed.
    std::vector<std::unique_ptr<SimulatedBody>> _bodies;
    std::vector<std::unique_ptr<SimulatedJoint>> _joints;
    /// Running joints that wait for one of their bodies.
    std::vector<Ref<Joint>> _looseJoints;
    TriggerSweep _triggers;
    std::vector<Ref<Component>> _changed;
};

}  // namespace Halvex
