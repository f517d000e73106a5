/*
 * Finds which pairs of colliders met or parted between two steps and runs the callbacks of the
 * components on both sides. Pairs are gathered during a step, keyed by the serials of their
 * colliders. Deliver() then compares each list with that of the step before, overlaps first and
 * touches second, and the newer list becomes the older one.
 */
#include "engine/physics/simulation/Contacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

using Side = Contacts::Side;

/// An earlier contact of the same step may have switched either side off.
bool IsPresent(const Side& side) {
    return side.Collider && side.Collider->IsRunning();
}

template <class Function>
void TellComponents(const SceneObject& object, const Function& tell) {
    // No iterator is held across a callback and the size is read anew each turn, since a callback
    // may change the list.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsRunning()) Guarded([&] { tell(component); });
    }
}

template <class Function>
void Tell(const Side& side, const Function& tell) {
    const SceneObject& object = side.Collider->Object();
    TellComponents(object, tell);
    // A body on the collider's own object was reached by the call above, and telling it again
    // would double the callback.
    if (side.Body && &side.Body->Object() != &object) TellComponents(side.Body->Object(), tell);
}

void TellOfImpact(const Side& side, const Side& other, const Contacts::Impact& impact) {
    SceneObject& otherObject = other.Body ? other.Body->Object() : other.Collider->Object();
    const Collision collision{other.Body.Get(), otherObject, impact.Point, impact.Normal, impact.RelativeVelocity};
    Tell(side, [&collision](Component& component) { component.OnCollisionEnter(collision); });
}

void TellOfOverlap(const Side& trigger, const Side& visitor, void (Component::*callback)(Collider&)) {
    Tell(trigger, [&](Component& component) { (component.*callback)(*visitor.Collider); });
    Tell(visitor, [&](Component& component) { (component.*callback)(*trigger.Collider); });
}

Contacts::Impact Reversed(const Contacts::Impact& impact) {
    return {impact.Point, -impact.Normal, -impact.RelativeVelocity};
}

}  // namespace

void Contacts::AddTouch(Side first, Side second, Impact impact) {
    // The lower serial goes first, so 9 against 4 and 4 against 9 share the key (4, 9). The impact
    // is told from the first side, so it turns round with the swap.
    if (first.Collider->Serial() > second.Collider->Serial()) {
        std::swap(first, second);
        impact = Reversed(impact);
    }
    const std::pair serials(first.Collider->Serial(), second.Collider->Serial());
    _touches.Now.push_back({serials, std::move(first), std::move(second), impact});
}

void Contacts::AddOverlap(Side trigger, Side visitor) {
    const std::pair serials(trigger.Collider->Serial(), visitor.Collider->Serial());
    _overlaps.Now.push_back({serials, std::move(trigger), std::move(visitor)});
}

void Contacts::Deliver() {
    // With nothing remembered, present pairs count as new and vanished ones get no exit. The flag
    // is lowered before any callback runs, so a Forget() made by one holds for the next delivery.
    if (std::exchange(_forgetting, false)) {
        _touches.Before.clear();
        _overlaps.Before.clear();
    }

    _overlaps.Compare([](const Pair& pair, bool wasThere, bool isThere) {
        if (!IsPresent(pair.First) || !IsPresent(pair.Second)) return;
        // A new overlap gets both enter and stay in its first step.
        if (!wasThere) TellOfOverlap(pair.First, pair.Second, &Component::OnTriggerEnter);
        TellOfOverlap(pair.First, pair.Second, isThere ? &Component::OnTriggerStay : &Component::OnTriggerExit);
    });

    _touches.Compare([](const Pair& pair, bool wasThere, bool) {
        if (wasThere || !IsPresent(pair.First) || !IsPresent(pair.Second)) return;
        TellOfImpact(pair.First, pair.Second, pair.Impact);
        TellOfImpact(pair.Second, pair.First, Reversed(pair.Impact));
    });
}

void Contacts::Forget() {
    // Not at once, as this may be called from a contact that is being delivered.
    _forgetting = true;
}

template <class Function>
void Contacts::Pairs::Compare(const Function& changed) {
    if (!std::ranges::is_sorted(Now, {}, &Pair::Serials)) std::ranges::sort(Now, {}, &Pair::Serials);

    // Both lists are in serial order, so one pass matches them. With (1,2), (3,4) before and
    // (1,2), (2,5) now, (1,2) stays, (2,5) is new, and the last loop reports (3,4) as gone.
    auto earlier = Before.begin();
    for (const Pair& pair : Now) {
        for (; earlier != Before.end() && earlier->Serials < pair.Serials; ++earlier) changed(*earlier, true, false);
        const bool wasThere = earlier != Before.end() && earlier->Serials == pair.Serials;
        if (wasThere) ++earlier;
        changed(pair, wasThere, true);
    }
    for (; earlier != Before.end(); ++earlier) changed(*earlier, true, false);

    std::swap(Now, Before);
    Now.clear();
}

}  // namespace Halvex
