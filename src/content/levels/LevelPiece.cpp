#include "content/levels/LevelPiece.h"

#include "base/Text.h"

namespace Halvex {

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
    fields.Check("is", Piece != nullptr, "one of " + Join(names, ", "));

    Piece->Kind = name;
    fields.Required("at", Piece->At);
    Piece->Describe(fields);
}

void ReadPositive(JsonFields& fields, std::string_view key, float& number) {
    fields(key, number).Check(key, number > 0, "a number above 0");
}

void ReadPositive(JsonFields& fields, std::string_view key, Vec2& numbers) {
    fields(key, numbers).Check(key, numbers.x > 0 && numbers.y > 0, "two numbers above 0");
}

void ReadCount(JsonFields& fields, std::string_view key, int& count, int least, int most) {
    fields(key, count).Check(key, count >= least && count <= most, fmt::format("a number from {} to {}", least, most));
}

}  // namespace Halvex
