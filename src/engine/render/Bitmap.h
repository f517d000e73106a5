#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace Halvex {

/// A colour in four bytes, with its alpha multiplied in: the form that pictures and blending work in.
struct Pixel {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first.
class Bitmap {
public:
    static constexpr size_t DefaultPixelLimit = 4096 * 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Colors::Clear);

    /// Reads a PNG or a JPEG. Gives nothing for anything else, and for a picture of more than `pixelLimit` pixels,
    /// which is refused before it is unpacked: the bytes may come from a stranger.
    static std::optional<Bitmap> Decode(std::string_view bytes, size_t pixelLimit = DefaultPixelLimit);
    /// Paints an SVG document to fit a size. A side of 0 follows from the other; both 0 give the document's own size.
    static std::optional<Bitmap> DecodeSvg(std::string_view document, int width = 0, int height = 0);
    /// Reads a PNG, JPEG or SVG file. The size applies to SVG only.
    static std::optional<Bitmap> Load(const std::filesystem::path& file, int width = 0, int height = 0);

    std::string EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Overwrites pixels with `source`, its top left corner at (x, y). What falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);
    void FlipVertically();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Halvex
