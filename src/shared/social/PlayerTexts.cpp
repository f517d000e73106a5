#include "shared/social/PlayerTexts.h"

#include <algorithm>

#include "base/Text.h"

namespace Halvex::inline ClientServerShared {
namespace {

bool IsRefused(char32_t character, TextPlace place) {
    const bool isControl = character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
    return isControl && !(place == TextPlace::Chat && (character == U'\n' || character == U'\t'));
}

}  // namespace

bool HoldsControlCharacters(std::string_view text, TextPlace place) {
    return std::ranges::any_of(DecodeUtf8(text), [place](char32_t character) { return IsRefused(character, place); });
}

std::string WithoutControlCharacters(std::string_view text, TextPlace place) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [place](char32_t character) { return IsRefused(character, place); });
    return EncodeUtf8(characters);
}

}  // namespace Halvex::inline ClientServerShared
