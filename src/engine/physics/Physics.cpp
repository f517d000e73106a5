/*
 * Joins the simulation, which moves things and answers casts, to the contacts that each step
 * gathers. Most calls pass straight through to the simulation.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/Simulation.h"

namespace Halvex {

Physics::Physics() : _simulation(std::make_unique<Simulation>()), _contacts(std::make_unique<Contacts>()) {}

Physics::~Physics() = default;

Vec3 Physics::Gravity() const {
    return _simulation->Gravity();
}

void Physics::SetGravity(Vec3 gravity) {
    _simulation->SetGravity(gravity);
}

void Physics::SetLayersMeet(int first, int second, bool meet) {
    _simulation->SetLayersMeet(first, second, meet);
}

std::optional<CastHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length, uint32_t layers) {
    // A ray is a sphere of radius 0.
    return CastSphere(origin, 0, direction, length, layers);
}

std::optional<CastHit> Physics::CastSphere(Vec3 origin, float radius, Vec3 direction, float length, uint32_t layers) {
    // The direction is normalized, so only `length` sets how far the cast goes.
    return _simulation->Cast(origin, origin + Normalized(direction) * length, radius, layers);
}

void Physics::ForgetHistory() {
    // Solver and contacts are cleared together, or touches would still count as old ones.
    _simulation->StartAfresh();
    _contacts->Forget();
}

void Physics::Step() {
    _simulation->Step(*_contacts);
    _contacts->Deliver();
}

void Physics::NoteChange(Component& component) {
    _simulation->NoteChange(component);
}

}  // namespace Halvex
