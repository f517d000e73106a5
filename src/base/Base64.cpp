/*
 * Converts between bytes and padded Base64 through a 32-bit accumulator, where `pending` counts
 * the low bits not yet written out.
 */
#include "base/Base64.h"

#include <cstdint>

namespace Halvex {
namespace {

constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // The byte "M" is 77: its top six bits give 19, "T", and two bits stay pending. Below,
        // they are filled up with zeros to 16, "Q", and padding makes "TQ==".
        for (pending += 8; pending >= 6; pending -= 6) text += Digits[bits >> (pending - 6) & 63];
    }
    if (pending > 0) text += Digits[bits << (6 - pending) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off two at most; a third "=" is then looked up as a digit and refused.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    uint32_t bits = 0;
    int pending = 0;
    for (const char digit : text) {
        const size_t value = Digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        for (pending += 6; pending >= 8; pending -= 8) bytes += static_cast<char>(bits >> (pending - 8));
    }
    return bytes;
}

}  // namespace Halvex
