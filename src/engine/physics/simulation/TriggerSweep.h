#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/Volume.h"

namespace Halvex {

class LayerMatrix;
class SimulatedBody;

/// Finds the colliders of bodies that are inside triggers. Triggers stay out of Bullet's world, where each overlap
/// would be worked out as a deep contact.
class TriggerSweep {
public:
    /// Takes in a trigger that is running, and drops one that is not.
    void Update(Collider& trigger);
    void FindOverlaps(std::span<const std::unique_ptr<SimulatedBody>> bodies, const LayerMatrix& layers,
                      Contacts& contacts);

private:
    struct Visitor {
        Halvex::Bounds Bounds;
        Halvex::Volume Volume;
        Halvex::Collider* Collider = nullptr;
        const SimulatedBody* Body = nullptr;
    };

    void GatherVisitors(std::span<const std::unique_ptr<SimulatedBody>> bodies);

    std::vector<Contacts::Side> _triggers;
    std::vector<Visitor> _visitors;
};

}  // namespace Halvex
