/*
 * Keeps a list of the running triggers and tests them against the colliders of solid bodies. A
 * trigger's body is looked up only in `Update`, so a trigger that changes body has to pass through
 * it again. `FindOverlaps` gathers the visitors anew on each call, then lets every pair through
 * from the cheap tests to the costly one.
 */
#include "engine/physics/simulation/TriggerSweep.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/LayerMatrix.h"
#include "engine/physics/simulation/SimulatedBody.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

/// Levels run along z, so that axis settles nearly every case.
bool Intersect(const Bounds& a, const Bounds& b) {
    const auto along = [&](int axis) {
        return std::abs(a.Center[axis] - b.Center[axis]) <= a.Extents[axis] + b.Extents[axis];
    };
    return along(2) && along(0) && along(1);
}

}  // namespace

void TriggerSweep::Update(Collider& trigger) {
    // Taking it out first keeps a repeated update from listing the trigger twice.
    std::erase_if(_triggers, [&trigger](const Contacts::Side& held) { return held.Collider == &trigger; });
    if (trigger.IsRunning()) _triggers.push_back({trigger, trigger.AttachedBody()});
}

void TriggerSweep::FindOverlaps(std::span<const std::unique_ptr<SimulatedBody>> bodies, const LayerMatrix& layers,
                                Contacts& contacts) {
    // Colliders that are gone read as null, and the loop below would dereference them.
    std::erase_if(_triggers, [](const Contacts::Side& held) { return !held.Collider; });
    GatherVisitors(bodies);

    for (const Contacts::Side& trigger : _triggers) {
        const int layer = trigger.Collider->Object().Layer();
        const Volume volume = Volume::Of(*trigger.Collider);
        const Bounds bounds = volume.Bounds();
        for (const Visitor& visitor : _visitors) {
            if (!Intersect(bounds, visitor.Bounds) || !layers.Meet(layer, visitor.Body->Layer())) continue;
            // A trigger does not notice its own body. The overlap test goes last because it
            // iterates.
            if (visitor.Body->Body() == trigger.Body || !visitor.Volume.Overlaps(volume)) continue;
            contacts.AddOverlap(trigger, {visitor.Collider, visitor.Body->Body()});
        }
    }
}

void TriggerSweep::GatherVisitors(std::span<const std::unique_ptr<SimulatedBody>> bodies) {
    _visitors.clear();
    for (const auto& body : bodies) {
        if (!body->Body() || !body->IsSolid()) continue;
        for (const Ref<Collider>& collider : body->Colliders()) {
            const Volume volume = Volume::Of(*collider);
            // These raw pointers are read only during the `FindOverlaps` call that gathered them.
            _visitors.push_back({volume.Bounds(), volume, collider.Get(), body.get()});
        }
    }
}

}  // namespace Halvex
