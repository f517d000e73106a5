/*
 * Checks how records are read from JSON text and written back, using two small records with a
 * field list each. Parsing and writing are tested as one round trip, then defaults, then the
 * messages for faulty files. `ParseRecord` is lenient about unknown keys, while `LoadDataFile`
 * refuses them and puts the file name before the place.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/MathJson.h"
#include "base/OrderedMap.h"
#include "support/TemporaryFolder.h"

namespace Halvex {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Shape { Ring = 1, Grid = 4 };
HALVEX_ENUM_NAMES(Shape, Ring, Grid)

struct Piece {
    Shape Kind = Shape::Ring;
    int Count = 1;
    Vec3 At;
    HALVEX_JSON_FIELDS(Kind, Count, At)
};

struct Board {
    std::optional<std::string> Name;
    DateTime Saved;
    std::vector<Piece> Pieces;
    std::set<std::string> Seen;
    // Keeps the order of insertion: the round trip expects Grid before Ring, although Ring has the
    // lower value and a sorted map would write it first.
    OrderedMap<Shape, float> Sizes;
    std::map<std::string, Color> Paints;
    HALVEX_JSON_FIELDS(Name, Saved, Pieces, Seen, Sizes, Paints)
};

TEST(JsonRecord, OneDeclarationReadsAndWritesInOrder) {
    const std::string text =
        R"({"Name":null,"Saved":"2030-01-31T10:00:00Z","Pieces":[{"Kind":"Grid","Count":2,"At":[0.1,2.0,3.0]}],)"
        R"("Seen":["a"],"Sizes":{"Grid":1.5,"Ring":2.0},"Paints":{"crowd":"#2F9BFF80"}})";
    EXPECT_EQ(ToJson(ParseRecord<Board>(text)).Compact(), text);
}

TEST(JsonRecord, MissingKeysKeepDefaultsAndEnumerationsMayBeNumbers) {
    // Kind 4 is the value of Grid, Count is absent and stays 1, and neither the null nor the
    // unknown key raises an error.
    const auto board = ParseRecord<Board>(R"({"Pieces": [{"Kind": 4}], "Seen": null, "Newer": true})");
    EXPECT_EQ(board.Pieces.at(0).Kind, Shape::Grid);
    EXPECT_EQ(board.Pieces.at(0).Count, 1);
}

TEST(JsonRecord, AMistakeNamesThePlaceAndWhatWasExpected) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "board.json";
    // The expected texts are fragments, so the limits behind "a number from" stay open; 3000000000
    // is above the 2147483647 that an `int` holds.
    for (const auto& [text, message] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"({"Pieces": [{}, {"Count": "2"}]})", "Pieces[1].Count: expected a whole number, found a text"},
             {R"({"Pieces": [{"Count": 3000000000}]})", "Pieces[0].Count: expected a number from"},
             {R"({"Pieces": [{"Kind": "Star"}]})", "Pieces[0].Kind: expected one of Ring, Grid"},
             {R"({"Peices": []})", "Peices: unknown key"},
             {"{\n\"Name\": }", "parse error at line 2"},
             {std::string(100000, '['), "nested too deeply"}}) {
        ASSERT_TRUE(ReplaceFile(file, text));
        EXPECT_THAT([&] { LoadDataFile<Board>(file); }, ThrowsMessage<JsonError>(HasSubstr("board.json: " + message)));
    }
}

}  // namespace
}  // namespace Halvex
