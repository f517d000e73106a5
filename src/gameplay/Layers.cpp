/*
 * Fills the physics' table of layers that touch, and looks up stage layers by name. Every pair is
 * first forbidden and then the listed ones are allowed, so two layers meet only if a row says so.
 */
#include "gameplay/Layers.h"

#include <utility>

#include "engine/physics/Physics.h"

namespace Halvex::Layers {
namespace {

// Holds only while Rail is the last layer; a layer added after it would be left out of both loops
// below.
constexpr int LayerCount = Rail + 1;

constexpr std::pair<std::string_view, int> Names[] = {
    {"IconRender", IconRender}, {"Character", Character}, {"EquipmentRT", EquipmentRT}, {"Pinata", Pinata}};

constexpr uint32_t Masks(auto... layers) {
    return (Mask(layers) | ...);
}

/// A ragdoll's pose depends on the frame rate, so it meets nothing that it could move.
constexpr std::pair<int, uint32_t> Meetings[] = {
    {Default, Masks(Default, Ragdoll, Fallen, Crowd, Rival, Loose, Block)},
    {Crowd, Masks(Rival, Fixed, Loose, Passage, Block, Drop, CrowdFence, Rail)},
    {Rival, Masks(Rival, Fixed, Loose, Puck, Block, BlockBounds, Drop, RivalBounds, Rail)},
    {Loose, Masks(Loose, Fixed, Passage, Puck)},
    {Ragdoll, Masks(Fixed)},
    {Player, Masks(PlayerLane)},
    {Puck, Masks(Passage)},
    {Block, Masks(BlockBounds)},
    {Pinata, Masks(Pinata)},
};

}  // namespace

std::optional<int> Find(std::string_view name) {
    for (const auto& [known, layer] : Names) {
        if (known == name) return layer;
    }
    return std::nullopt;
}

void SetUpContacts() {
    Physics& physics = Physics::Get();
    // A pair has no order, so the inner loop starts at the first layer.
    for (int first = 0; first < LayerCount; ++first) {
        for (int second = first; second < LayerCount; ++second) physics.SetLayersMeet(first, second, false);
    }
    // One row is enough for a pair: Crowd lists Rival, but Rival does not list Crowd.
    for (const auto& [first, met] : Meetings) {
        for (int second = 0; second < LayerCount; ++second) {
            if (met & Mask(second)) physics.SetLayersMeet(first, second, true);
        }
    }
}

}  // namespace Halvex::Layers
