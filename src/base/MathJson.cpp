/*
 * Writes a colour as eight hexadecimal digits after a hash, and reads six or eight, taking six as
 * opaque.
 */
#include "base/MathJson.h"

#include <fmt/format.h>

namespace Halvex {

Json JsonCodec<Color>::Write(const Color& color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

void JsonCodec<Color>::Read(const Json& json, Color& color) {
    const std::string digits = json.AsString() + (json.AsString().size() == 7 ? "FF" : "");
    if (digits.size() != 9 || digits[0] != '#' ||
        digits.find_first_not_of("0123456789ABCDEFabcdef", 1) != digits.npos) {
        throw JsonError("expected a colour such as #2F9BFF");
    }
    // For "#2F9BFF" this is 0x2F9BFFFF: the upper 24 bits are the colour and the low byte, 255, an
    // alpha of 1.
    const auto rgba = static_cast<uint32_t>(std::stoul(digits.substr(1), nullptr, 16));
    color = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace Halvex
