/*
 * Judges and cleans text that players write for others, one code point at a time. Both
 * control-character functions share a single test, so a text that has been through the cleaning
 * one holds nothing that the checking one objects to for the same place. The name check builds on
 * that test and on the one for invisible characters.
 */
#include "shared/social/PlayerTexts.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"

namespace Halvex::inline ClientServerShared {
namespace {

bool TurnsDirection(char32_t character) {
    return (character >= U'\u202A' && character <= U'\u202E') || (character >= U'\u2066' && character <= U'\u2069');
}

bool IsRefused(char32_t character, TextPlace place) {
    // DEL (U+007F) directly precedes the C1 range, so one comparison covers both. These are code
    // points: the UTF-8 bytes of "À" are C3 80, and a test on bytes would take the second for a C1
    // control.
    const bool isControl = character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
    // Must come before the general answer, as both characters lie below the space. A carriage
    // return is still refused, so "\r\n" in a chat is cleaned to "\n".
    if (place == TextPlace::Chat && (character == U'\n' || character == U'\t')) return false;
    return isControl || (place == TextPlace::Name && TurnsDirection(character));
}

/// Unicode's Default_Ignorable_Code_Point, which a font draws as nothing even where it lacks the character.
constexpr std::pair<char32_t, char32_t> Ignorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

constexpr char32_t BlankBraille = 0x2800;

bool DrawsNothing(char32_t character) {
    const auto holds = [character](const auto& range) { return character >= range.first && character <= range.second; };
    return IsWhiteSpace(character) || character == BlankBraille || std::ranges::any_of(Ignorable, holds);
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

bool ShowsNothing(std::string_view text) {
    // One visible character is enough to make this false, so joiners inside an otherwise visible
    // name do no harm.
    return std::ranges::all_of(DecodeUtf8(text), DrawsNothing);
}

bool IsShowableName(std::string_view name) {
    return !HoldsControlCharacters(name, TextPlace::Name) && !ShowsNothing(name);
}

}  // namespace Halvex::inline ClientServerShared
