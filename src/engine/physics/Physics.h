#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Math.h"
#include "engine/System.h"

namespace Halvex {

class Collider;
class Component;
class Contacts;
class Simulation;

struct CastHit {
    Halvex::Collider& Collider;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

/// The world of bodies, colliders and joints. Contacts are gathered during a step and delivered after it, in an order
/// that depends on nothing but the order in which the colliders joined the world.
class Physics : public System<Physics> {
public:
    static constexpr uint32_t AnyLayer = ~0u;

    Physics();
    ~Physics();

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    /// All layers meet until told otherwise. It holds for triggers too. A body is on the layer of its own object.
    void SetLayersMeet(int first, int second, bool meet);

    // Casts find the nearest solid collider on the layers whose bits are set, other than one that they start inside.
    std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float length, uint32_t layers = AnyLayer);
    std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float length,
                                      uint32_t layers = AnyLayer);

    /// Drops all that the solver remembers of earlier steps, so that what follows depends only on where things are and
    /// how they move now. Whatever is touching begins to touch anew.
    void ForgetHistory();

    void Step();

    /// A body, collider or joint says so when it comes, goes or changes. The world catches up before it is next used.
    void NoteChange(Component& component);

private:
    std::unique_ptr<Simulation> _simulation;
    std::unique_ptr<Contacts> _contacts;
};

}  // namespace Halvex
