/*
 * Turns one entry of a level file into a piece of the right kind, and checks its measures and
 * counts. AnyPiece looks its "is" up in the three tables of kinds, makes the match, and lets that
 * piece read its remaining keys through the helpers below.
 */
#include "content/levels/LevelPiece.h"

#include "base/Text.h"

namespace Halvex {
namespace {

// Meshes are built from these numbers, and bodies and timers run on them.
constexpr float SmallestMeasure = 0.1f;
// The same as the longest track in LevelPlan.cpp; the two have to change together.
constexpr float LargestMeasure = 500;

// Both ends are allowed.
void CheckMeasure(JsonFields& fields, std::string_view key, float number) {
    fields.Check(key, number >= SmallestMeasure && number <= LargestMeasure,
                 fmt::format("a number from {} to {}", SmallestMeasure, LargestMeasure));
}

}  // namespace

void AnyPiece::Describe(JsonFields& fields) {
    std::string name;
    fields.Required("is", name);

    std::vector<std::string> names;
    for (const auto kinds : {CrowdPieces(), HazardPieces(), SpecialPieces()}) {
        for (const PieceKind& kind : kinds) {
            if (kind.Name == name) Piece = kind.Make();
            names.emplace_back(kind.Name);
        }
    }
    // The lines below use Piece, so they rely on a failed check ending the read here.
    fields.Check("is", Piece != nullptr, "one of " + Join(names, ", "));

    Piece->Kind = name;
    fields.Required("at", Piece->At);
    Piece->Describe(fields);
}

// The check also covers the default that stays when the key is left out.
void ReadPositive(JsonFields& fields, std::string_view key, float& number) {
    fields(key, number);
    CheckMeasure(fields, key, number);
}

void ReadPositive(JsonFields& fields, std::string_view key, Vec2& numbers) {
    fields(key, numbers);
    for (const float number : {numbers.x, numbers.y}) CheckMeasure(fields, key, number);
}

void ReadCount(JsonFields& fields, std::string_view key, int& count, int least, int most) {
    fields(key, count).Check(key, count >= least && count <= most, fmt::format("a number from {} to {}", least, most));
}

}  // namespace Halvex
