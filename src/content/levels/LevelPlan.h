#pragma once

#include <string>
#include <vector>

#include "content/levels/LevelPiece.h"
#include "content/world/World.h"

namespace Halvex {

/// A level file: a straight track from z = 0 to the finish at `Length`, and what stands on it.
struct LevelPlan {
    void Describe(JsonFields& fields);

    float Length = 0;
    float Width = 14;
    /// The runners that it starts with.
    int Crowd = 3;
    std::vector<AnyPiece> Pieces;
};

/// An entry of the list of maps.
struct MapPlan {
    void Describe(JsonFields& fields);
    std::string SceneName() const { return "Map" + Name; }

    std::string Name;
    Halvex::World World = World::Lagoon;
    /// The names of its level files, without their ending.
    std::vector<std::string> Levels;
};

// A faulty file is logged with the place of its fault, and gives nothing.
std::vector<MapPlan> LoadMapPlans();
std::optional<LevelPlan> LoadLevelPlan(const std::filesystem::path& file);
std::filesystem::path LevelFile(std::string_view name);

}  // namespace Halvex
