/*
 * Checks that a `Bitmap` survives being written as PNG and read again, that unsuitable bytes give
 * no bitmap, and that pasting is clipped at the edges.
 */
#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"

namespace Halvex {
namespace {

TEST(Bitmap, KeepsItsPixelsAndTheirAlphaThroughAPng) {
    Bitmap picture(3, 2, Color::Hex(0x2F9BFF));
    picture.At(2, 0) = Pixel::From({1, 0, 0, 0.4f});

    const std::optional<Bitmap> read = Bitmap::Decode(picture.EncodePng());

    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(read->Pixels(), picture.Pixels()));
}

TEST(Bitmap, RefusesWhatIsBrokenTooLargeOrOfAnotherKind) {
    using namespace std::string_literals;
    const std::string png = Bitmap(10, 10).EncodePng();
    // The `s` suffix keeps the zero bytes, at which a plain literal would end.
    const std::string hugeJpeg = "\xFF\xD8\xFF\xE0\0\x02\xFF\xC0\0\x11\x08\xFF\xFF\xFF\xFF"s;

    // The limit counts pixels and includes its own value: 10 * 10 fits into 100 but not into 99.
    EXPECT_TRUE(Bitmap::Decode(png, 100));
    EXPECT_FALSE(Bitmap::Decode(png, 99));
    for (const std::string& bytes :
         {""s, "<svg width='1' height='1'/>"s, png.substr(0, 20), png.substr(0, 45), hugeJpeg, hugeJpeg.substr(0, 5)}) {
        EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size();
    }
}

TEST(Bitmap, LeavesOutWhatIsPastedBeyondItsEdges) {
    Bitmap picture(2, 2);
    // At (-2, -2) a 3 by 3 picture covers -2 to 0 in both directions, so only its last pixel
    // lands, on (0, 0). The other two miss entirely.
    for (const auto& [x, y] : {std::pair(-2, -2), {5, 0}, {0, 5}}) picture.Paste(Bitmap(3, 3, Colors::White), x, y);

    const Pixel white = Pixel::From(Colors::White);
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), std::array{white, Pixel(), Pixel(), Pixel()}));
}

}  // namespace
}  // namespace Halvex
