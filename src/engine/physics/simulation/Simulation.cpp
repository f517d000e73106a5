/*
 * Mirrors the running physics components in a Bullet world and steps it. Changes are only queued,
 * and CatchUp() works them off before a step or a cast: it drops whatever is outdated, builds it
 * anew and reconnects the joints. Joints refer to bodies and both refer to the world, so they are
 * taken down in that order and built up in the reverse one.
 */
#include "engine/physics/simulation/Simulation.h"

#include "engine/device/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/BulletWorld.h"
#include "engine/physics/simulation/SimulatedBody.h"
#include "engine/physics/simulation/SimulatedJoint.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr auto SerialOf = [](const auto& component) { return component->Serial(); };

// Empty references must go first, as sorting reads the serials. Serials 7, 3, 7 become 3, 7:
// sorting brings duplicates together for unique() and readies the list for binary search.
template <class T>
void SortOut(std::vector<Ref<T>>& components) {
    std::erase_if(components, [](const Ref<T>& component) { return !component; });
    std::ranges::sort(components, {}, SerialOf);
    components.erase(std::unique(components.begin(), components.end()), components.end());
}

}  // namespace

Simulation::Simulation() : _configuration(std::make_unique<btDefaultCollisionConfiguration>()) {
    StartAfresh();
}

Simulation::~Simulation() = default;

void Simulation::SetGravity(Vec3 gravity) {
    if (std::exchange(_gravity, gravity) != gravity) StartAfresh();
}

void Simulation::SetLayersMeet(int first, int second, bool meet) {
    _layers.SetMeet(first, second, meet);
    // Bullet asks whether two bodies may meet when their pair first forms, so existing pairs would
    // keep the old answer. Without bodies there are no pairs.
    if (!_bodies.empty()) StartAfresh();
}

void Simulation::NoteChange(Component& component) {
    _changed.emplace_back(component);
}

void Simulation::StartAfresh() {
    // The subjects are queued before the lists are cleared, so the next CatchUp() rebuilds
    // everything in the new world.
    for (const auto& joint : _joints) _changed.emplace_back(joint->Subject());
    for (const auto& body : _bodies) _changed.push_back(body->Subject());
    _joints.clear();
    _bodies.clear();
    _world = std::make_unique<BulletWorld>(*_configuration, _layers, _gravity);
}

void Simulation::Step(Contacts& contacts) {
    CatchUp();
    for (const auto& body : _bodies) body->PrepareStep();
    for (const auto& joint : _joints) joint->PrepareStep();

    // With 0 substeps Bullet takes one step of exactly this length and carries no time over.
    _world->Dynamics().stepSimulation(Clock::StepLength, 0);

    // FinishStep() overwrites the velocities that impacts are measured by, so touches are gathered
    // before it. Triggers are searched after it, when the objects stand at their new poses.
    _world->GatherTouches(contacts);
    for (const auto& body : _bodies) body->FinishStep();
    _triggers.FindOverlaps(_bodies, _layers, contacts);
}

std::optional<CastHit> Simulation::Cast(Vec3 from, Vec3 to, float radius, uint32_t layers) {
    CatchUp();
    return _world->Cast(from, to, radius, layers);
}

void Simulation::CatchUp() {
    if (!_changed.empty()) {
        SortOut(_changed);
        DropOutdated();
        for (const Ref<Component>& component : _changed) Mirror(*component);
        _changed.clear();
        // Bodies higher in the scene come first, so FinishStep() moves a parent before it places
        // the child. The serial settles ties and keeps the order repeatable.
        std::ranges::sort(_bodies, {},
                          [](const auto& body) { return std::pair(body->Depth(), SerialOf(body->Subject())); });
        ConnectJoints();
    }
    for (const auto& body : _bodies) body->FollowObject();
}

void Simulation::DropOutdated() {
    const auto isOutdated = [this](const auto& subject) {
        return !subject || std::ranges::binary_search(_changed, subject->Serial(), {}, SerialOf);
    };
    // A joint also goes when either of its bodies does, and waits among the loose ones for the
    // replacement. The list of changes must be sorted by now.
    std::erase_if(_joints, [&](const auto& joint) {
        const bool outdated = isOutdated(joint->Subject()) || isOutdated(joint->Own().Subject()) ||
                              isOutdated(joint->Connected().Subject());
        if (outdated) _looseJoints.push_back(joint->Subject());
        return outdated;
    });
    std::erase_if(_bodies, [&](const auto& body) { return isOutdated(body->Subject()); });
}

// A component that is not running gets no body, so switching it off amounts to being dropped. A
// collider attached to a body is passed over too, because that body gathers it when it is built.
void Simulation::Mirror(Component& component) {
    auto* collider = dynamic_cast<Collider*>(&component);
    if (collider && collider->IsTrigger()) {
        _triggers.Update(*collider);
    } else if (auto* joint = dynamic_cast<Joint*>(&component)) {
        _looseJoints.emplace_back(joint);
    } else if (component.IsRunning() && !(collider && collider->AttachedBody())) {
        _bodies.push_back(std::make_unique<SimulatedBody>(_world->Dynamics(), component));
    }
}

void Simulation::ConnectJoints() {
    SortOut(_looseJoints);
    std::erase_if(_looseJoints, [this](const Ref<Joint>& joint) {
        if (!joint->IsRunning()) return true;
        SimulatedBody* own = Find(joint->Object().Get<RigidBody>());
        SimulatedBody* connected = Find(SimulatedJoint::ConnectedBody(*joint).Get());
        // Returning false keeps the joint loose, to be tried again after the next change: a body
        // may be missing still, or neither can move. One that is not running is let go until it is
        // noted again.
        if (!own || !connected || !(own->IsDynamic() || connected->IsDynamic())) return false;
        _joints.push_back(std::make_unique<SimulatedJoint>(_world->Dynamics(), *joint, *own, *connected));
        return true;
    });
}

SimulatedBody* Simulation::Find(const RigidBody* body) const {
    // Scenery has a null Body(), so a search for null would find some piece of scenery.
    if (!body) return nullptr;
    const auto found = std::ranges::find_if(_bodies, [body](const auto& held) { return held->Body() == body; });
    return found == _bodies.end() ? nullptr : found->get();
}

}  // namespace Halvex
