#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"

namespace Halvex {

class Collider;
class RigidBody;

/// Collects what touches what during a step, and afterwards tells the components how that differs from the step before.
class Contacts {
public:
    struct Side {
        Ref<Halvex::Collider> Collider;
        Ref<RigidBody> Body;
    };

    /// As the first side feels it.
    struct Impact {
        Vec3 Point;
        Vec3 Normal;
        Vec3 RelativeVelocity;
    };

    void AddTouch(Side first, Side second, Impact impact);
    void AddOverlap(Side trigger, Side visitor);
    void Deliver();
    void Forget();

private:
    struct Pair {
        std::pair<uint64_t, uint64_t> Serials;
        Side First;
        Side Second;
        Contacts::Impact Impact;
    };

    struct Pairs {
        std::vector<Pair> Now;
        std::vector<Pair> Before;

        /// Sorts out this step's pairs and calls `changed(pair, wasThere, isThere)` for each of either step.
        template <class Function>
        void Compare(const Function& changed);
    };

    Pairs _touches;
    Pairs _overlaps;
    bool _forgetting = false;
};

}  // namespace Halvex
