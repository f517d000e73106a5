#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "base/MathJson.h"

namespace Halvex {

class SceneObject;
struct LevelPlan;

/// One line of a level file: something that stands on the track. Each kind reads its own keys and builds itself.
struct LevelPiece {
    virtual ~LevelPiece() = default;

    virtual void Describe(JsonFields& fields) = 0;
    /// `object` stands on the ground at `At`, turned by `Turn`.
    virtual void Build(SceneObject& object, const LevelPlan& level) const = 0;
    /// One that is must keep away from the finish, where the crowd waits while the result is shown.
    virtual bool IsDeadly() const { return false; }
    /// Whether the track should end just after the finish.
    virtual bool EndsTheTrack() const { return false; }
    /// The x and z size of the hole that it makes in the floor.
    virtual Vec2 Hole() const { return {}; }

    std::string Kind;
    /// x and z.
    Vec2 At;
    float Turn = 0;
};

struct PieceKind {
    template <class Piece>
    static constexpr PieceKind Of(std::string_view name) {
        return {name, []() -> std::shared_ptr<LevelPiece> { return std::make_shared<Piece>(); }};
    }

    std::string_view Name;
    std::shared_ptr<LevelPiece> (*Make)();
};

// Each stands in the file of that name.
std::span<const PieceKind> CrowdPieces();
std::span<const PieceKind> HazardPieces();
std::span<const PieceKind> SpecialPieces();

/// Reads any kind of piece, by its key "is".
struct AnyPiece {
    void Describe(JsonFields& fields);

    std::shared_ptr<LevelPiece> Piece;
};

/// Reads a number, or a pair of them, that has to be well above 0 and no more than a track is long.
void ReadPositive(JsonFields& fields, std::string_view key, float& number);
void ReadPositive(JsonFields& fields, std::string_view key, Vec2& numbers);
/// Reads a whole number within limits.
void ReadCount(JsonFields& fields, std::string_view key, int& count, int least, int most);

}  // namespace Halvex
