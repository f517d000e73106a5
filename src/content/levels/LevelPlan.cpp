/*
 * Loads the list of maps and single levels from JSON, and refuses levels whose numbers or places
 * do not fit the track. A JsonError thrown while reading ends in TryLoad, which logs it and
 * returns nothing, so callers meet an empty list or an empty optional.
 */
#include "content/levels/LevelPlan.h"

#include "base/Files.h"
#include "base/Log.h"
#include "content/run/Tuning.h"

namespace Halvex {
namespace {

// What the scenery leaves room for.
constexpr float LongestTrack = 500;
constexpr float WidestTrack = 18;

/// Longer than the tail of a crowd of a hundred.
constexpr float SafeStretch = 25;

template <class T>
std::optional<T> TryLoad(const std::filesystem::path& file) {
    // Other kinds of exception pass through to the caller.
    try {
        return LoadDataFile<T>(file);
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

// Length and width are read before the pieces, whose places are checked against them.
void LevelPlan::Describe(JsonFields& fields) {
    fields.Required("length", Length);
    fields.Check("length", Length > 0 && Length <= LongestTrack, fmt::format("a length up to {}", LongestTrack));
    fields("width", Width)
        .Check("width", Width > 0 && Width <= WidestTrack, fmt::format("a width up to {}", WidestTrack));
    ReadCount(fields, "crowd", Crowd, 1, Tuning::FormationSlots);
    fields("pieces", Pieces);

    for (size_t i = 0; i < Pieces.size(); ++i) {
        const LevelPiece& piece = *Pieces[i].Piece;
        const std::string key = fmt::format("pieces[{}].at", i);
        fields.Check(key, std::abs(piece.At.x) <= Width / 2 && piece.At.y >= 0 && piece.At.y <= Length,
                     "a place on the track");
        // `At` is the middle of a hole, so half its length is added to reach the far edge. On a
        // track of 100, a pit 8 long may lie at 71 at most, as 71 + 4 = 75 = 100 - 25.
        fields.Check(key, !piece.IsDeadly() || piece.At.y + piece.Hole().y / 2 <= Length - SafeStretch,
                     fmt::format("a place at least {} before the finish", SafeStretch));
    }
}

void MapPlan::Describe(JsonFields& fields) {
    fields.Required("name", Name).Required("world", World).Required("levels", Levels);
}

// One faulty entry empties the whole list.
std::vector<MapPlan> LoadMapPlans() {
    return TryLoad<std::vector<MapPlan>>(AssetPath("maps.json")).value_or(std::vector<MapPlan>());
}

std::optional<LevelPlan> LoadLevelPlan(const std::filesystem::path& file) {
    return TryLoad<LevelPlan>(file);
}

std::filesystem::path LevelFile(std::string_view name) {
    return AssetPath(fmt::format("levels/{}.json", name));
}

}  // namespace Halvex
