#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The game's layers, which decide what a camera shows and what touches what.
namespace Halvex::Layers {

enum : int {
    /// The ground, and all that is only seen.
    Default = 0,

    // The off-screen stages.
    IconRender = 7,
    Character = 8,
    EquipmentRT = 9,
    Pinata = 10,

    Ragdoll = 11,
    /// Members of the crowd and recruits. They pass through one another.
    Crowd,
    /// Enemies and pusher characters.
    Rival,
    /// The body that a dead runner leaves behind, which must be in nobody's way.
    Fallen,
    /// The player's own character, and the lane that is all it ever touches.
    Player,
    PlayerLane,
    /// Obstacles and walls that nothing can shift.
    Fixed,
    Loose,
    /// Gates, pick-ups and the finish.
    Passage,
    Puck,
    Block,
    BlockBounds,
    /// What catches a runner that has left the track.
    Drop,
    /// Round the safe ground at the finish: the crowd cannot leave it, and no rival enters it alive.
    CrowdFence,
    RivalBounds,
    /// The walls along the sides of the track, which only runners feel.
    Rail,
};

constexpr uint32_t Mask(int layer) {
    return 1u << layer;
}

inline constexpr uint32_t Stages = Mask(IconRender) | Mask(Character) | Mask(EquipmentRT) | Mask(Pinata);

/// Only the layers of the stages have names.
std::optional<int> Find(std::string_view name);

/// Tells the physics which layers meet.
void SetUpContacts();

}  // namespace Halvex::Layers
