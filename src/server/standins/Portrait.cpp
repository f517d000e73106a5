/*
 * Draws a figure of two discs and packs it as a PNG, with zlib for the compression and the
 * checksums. Scanlines makes the raw rows, Deflate shrinks them, and Chunk frames each part of the
 * file. The seed decides nothing but the background, so the same seed gives the same picture.
 */
#include "server/standins/Portrait.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <zlib.h>

namespace Halvex::Server {
namespace {

using Rgb = std::array<uint8_t, 3>;

struct Disc {
    float X;
    float Y;
    float Radius;
};

constexpr uint32_t Size = 128;
constexpr Disc Head{64, 52, 25};
// The centre lies below the picture's last row, so only the top of the disc shows, from y = 84.
// The head ends at 52 + 25 = 77, which leaves a gap for the neck.
constexpr Disc Shoulders{64, 132, 48};
constexpr Rgb Figure{255, 250, 240};
constexpr std::array<Rgb, 6> Backgrounds{
    {{66, 133, 244}, {240, 98, 146}, {38, 186, 154}, {255, 152, 56}, {149, 117, 235}, {102, 187, 76}}};

const Bytef* BytesOf(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

uint32_t Checksum(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, BytesOf(bytes), bytes.size()));
}

// PNG numbers take four bytes, highest first: 128 becomes 0, 0, 0, 128. A value must fit in 32
// bits, as higher ones are dropped.
std::string BigEndian(size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, but the checksum covers the type as well.
    return BigEndian(data.size()) + type + data + BigEndian(Checksum(type + data));
}

std::string Deflate(const std::string& bytes) {
    // The bound is the most that compressing can need. compress then sets the size to what it
    // used, and the string is cut to that.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, BytesOf(bytes), bytes.size());
    packed.resize(size);
    return packed;
}

// Fades over the last pixel inside the edge, which smooths it. With a radius of 25, a distance of
// 24 or less gives 1, 24.4 gives 0.6, and 25 or more gives 0.
float Coverage(const Disc& disc, float x, float y) {
    return std::clamp(disc.Radius - std::hypot(x - disc.X, y - disc.Y), 0.0f, 1.0f);
}

std::string Scanlines(const Rgb& background) {
    constexpr char NoFilter = 0;
    std::string lines;
    // Pixels are measured at their centres, from 0.5 to 127.5.
    for (float y = 0.5f; y < Size; ++y) {
        // PNG wants a filter byte before each row, so a row takes 1 + 128 * 3 = 385 bytes.
        lines += NoFilter;
        for (float x = 0.5f; x < Size; ++x) {
            const float coverage = std::max(Coverage(Head, x, y), Coverage(Shoulders, x, y));
            for (size_t channel = 0; channel < Figure.size(); ++channel) {
                lines += static_cast<char>(std::lround(std::lerp(background[channel], Figure[channel], coverage)));
            }
        }
    }
    return lines;
}

}  // namespace

std::string PortraitPng(std::string_view seed) {
    const std::string signature = "\x89PNG\r\n\x1A\n";
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    const Rgb& background = Backgrounds[Checksum(seed) % Backgrounds.size()];
    return signature + Chunk("IHDR", BigEndian(Size) + BigEndian(Size) + eightBitRgb) +
           Chunk("IDAT", Deflate(Scanlines(background))) + Chunk("IEND", "");
}

}  // namespace Halvex::Server
