/*
 * Turns PNG, JPEG and SVG bytes into pixels with their alpha multiplied in, and pixels back into
 * PNG. For PNG and JPEG the header is read first, so the pixel limit is applied before SDL_image
 * sees the bytes. All decoded surfaces go through `Adopt`, which settles the format and multiplies
 * the alpha in; encoding divides it out again, since PNG stores plain colour. Failure comes back
 * as an empty optional or an empty string.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "base/Files.h"
#include "base/Math.h"

namespace Halvex {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view PngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view JpegStart = "\xFF\xD8";

uint8_t ToByte(float channel) {
    // Adding a half rounds to the nearest: 0.5 becomes 127.5, then 128.
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

// Bytes past the end are left out, and none at all give 0, so the header readers need no length
// checks of their own. The bytes 1 and 2 give 258.
uint64_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    uint64_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
        value = value << 8 | static_cast<uint8_t>(byte);
    }
    return value;
}

/// 0 when the segments do not lead to a frame header.
uint64_t JpegPixelCount(std::string_view bytes) {
    size_t at = JpegStart.size();
    while (BigEndian(bytes, at, 1) == 0xFF) {
        const uint64_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xC2;
        // Marker, length and precision take up five bytes; height and width follow, two bytes
        // each.
        if (isFrameHeader) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        const bool isPadding = marker == 0xFF;
        // Markers below these carry no length, and a decoder would go on from somewhere that was not checked.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return 0;
        // A segment's length counts its own two bytes but not the marker's: 16 moves on by 18.
        // Padding moves by one, so that its second byte can start the next marker.
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

uint64_t PngPixelCount(std::string_view bytes) {
    // Width and height come right after the start, and the product of two 32-bit numbers fits in
    // 64 bits.
    return BigEndian(bytes, PngStart.size(), 4) * BigEndian(bytes, PngStart.size() + 4, 4);
}

Stream Read(std::string_view bytes) {
    // SDL does not copy the bytes, so they must outlive the stream.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of `decoded` and frees it on every way out. Null, a failed decode, gives
// nothing.
std::optional<Bitmap> Adopt(SDL_Surface* decoded) {
    const Surface original(decoded, SDL_FreeSurface);
    if (!original) return std::nullopt;
    // This format has its bytes in the order R, G, B, A on any platform, so `source[3]` below is
    // the alpha.
    const Surface surface(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    const auto* source = static_cast<const uint8_t*>(surface->pixels);
    for (Pixel& pixel : bitmap.Pixels()) {
        // The division rounds down: 200 at an alpha of 128 becomes 100.
        const auto faded = [source](int channel) { return static_cast<uint8_t>(source[channel] * source[3] / 255); };
        pixel = {faded(0), faded(1), faded(2), source[3]};
        source += sizeof(Pixel);
    }
    return bitmap;
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.R * color.A), ToByte(color.G * color.A), ToByte(color.B * color.A), ToByte(color.A)};
}

Color Pixel::ToColor() const {
    if (A == 0) return Colors::Clear;
    const float alpha = A;
    // One division both undoes the alpha and brings the bytes to 0 to 1: an R of 100 with an A of
    // 200 gives 0.5.
    return {R / alpha, G / alpha, B / alpha, alpha / 255};
}

Bitmap::Bitmap(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, Pixel::From(fill)) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, size_t pixelLimit) {
    const bool isPng = bytes.starts_with(PngStart);
    if (!isPng && !bytes.starts_with(JpegStart)) return std::nullopt;
    const uint64_t pixelCount = isPng ? PngPixelCount(bytes) : JpegPixelCount(bytes);
    if (pixelCount == 0 || pixelCount > pixelLimit) return std::nullopt;

    const Stream stream = Read(bytes);
    return Adopt(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view document, int width, int height) {
    if (document.empty()) return std::nullopt;
    // The temporary stream lives until the whole expression ends, so it is still open while the
    // document is read.
    return Adopt(IMG_LoadSizedSVG_RW(Read(document).get(), width, height));
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file, int width, int height) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    return file.extension() == ".svg" ? DecodeSvg(*bytes, width, height) : Decode(*bytes);
}

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || _pixels.empty()) return {};
    std::ranges::transform(_pixels, static_cast<Pixel*>(surface->pixels), [](Pixel pixel) {
        if (pixel.A == 255) return pixel;
        const Color color = pixel.ToColor();
        return Pixel{ToByte(color.R), ToByte(color.G), ToByte(color.B), pixel.A};
    });

    // Room for a picture that does not compress at all.
    std::string bytes(_pixels.size() * (sizeof(Pixel) + 2) + 1024, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The 0 leaves the stream open, for its position to tell the length of the PNG and for
    // `stream` to close it just once.
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() && ReplaceFile(file, bytes);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    // Pasting a source 10 wide at x = -3 into a bitmap 5 wide gives a left of 0 and a width of 5,
    // copied from source column 3.
    const int width = std::min(x + source._width, _width) - left;
    if (width <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(&source.At(left - x, row - y), width, &At(left, row));
    }
}

void Bitmap::FlipVertically() {
    // An odd height leaves its middle row alone: of five rows, 0 trades with 4 and 1 with 3.
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

}  // namespace Halvex
