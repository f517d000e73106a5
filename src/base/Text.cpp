/*
 * Decodes, measures, changes and splits UTF-8 text. `TakeCharacter` is the one decoder: it takes a
 * character off the front of a view, and the decoding and UTF-16 loops call it until the view is
 * empty or their limit is reached. Case mapping and trimming go through code points and back, so
 * malformed bytes come out of them as U+FFFD. `Split`, `ReplaceAll` and `FillPlaceholders` work on
 * bytes and decode nothing.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cwctype>

namespace Halvex {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The lead byte tells how many bytes follow, 2 for 0xE2. A stray continuation byte or a lead
    // from 0xF8 up gets 0 and is malformed.
    const size_t following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // Any failure from here on has used up the lead alone, so the bytes after it are tried afresh:
    // a cut-off E2 82 gives two U+FFFD.
    if (following == 0 || text.size() < following) return Replacement;

    // Keeps the lead's payload bits, 4 of them when 2 bytes follow: E2 82 AC gives 0x2, then 0x82,
    // then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const unsigned char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // A character must need the length it was written in: C0 80 would decode to 0, below 0x80, and
    // is refused.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < Smallest[following] || character > 0x10FFFF || surrogate) return Replacement;

    text.remove_prefix(following);
    return character;
}

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

/// Character classes that do not depend on the user's locale.
locale_t Unicode() {
    static const locale_t locale = [] {
        // Falls back to "C" where C.UTF-8 is not installed. The locale is made once and kept for
        // the whole run.
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = map(character, Unicode());
    return EncodeUtf8(characters);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end is a failure, so "12a" is no number; nor is an empty text, a
    // leading space or plus, or a value out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr char32_t Leads[] = {0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(Leads[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

std::string ValidUtf8(std::string_view text) {
    return EncodeUtf8(DecodeUtf8(text));
}

int Utf16Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
    std::u32string kept;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        // Charged before the character is kept: with 2 units, "a" leaves 1 and an emoji after it
        // needs 2, so the result is "a".
        units -= Utf16Units(character);
        if (units < 0) break;
        kept += character;
    }
    return EncodeUtf8(kept);
}

bool IsLetterOrDigit(char32_t character) {
    return iswalnum_l(character, Unicode()) != 0;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, towupper_l);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

bool IsWhiteSpace(char32_t character) {
    switch (character) {
        case U'\t':
        case U'\n':
        case U'\v':
        case U'\f':
        case U'\r':
        case U' ':
        case U'\u0085':
        case U'\u00A0':
        case U'\u1680':
        case U'\u2028':
        case U'\u2029':
        case U'\u202F':
        case U'\u205F':
        case U'\u3000': return true;
        default: return character >= U'\u2000' && character <= U'\u200A';
    }
}

std::string Trim(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::u32string_view kept = characters;
    while (!kept.empty() && IsWhiteSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsWhiteSpace(kept.back())) kept.remove_suffix(1);
    return EncodeUtf8(kept);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), IsWhiteSpace);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // With `<=`, a separator at the end still yields a last, empty piece: "a," gives "a" and "".
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the front for ever, so it changes nothing. Inserted text
    // is not searched again: turning "aa" into "a" makes "aaa" into "aa".
    for (size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        const bool braces = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        // A character below '0' wraps to a huge `size_t`, so one comparison rejects it along with
        // an index past the last value, such as "{2}" with two values.
        if (const size_t index = braces ? pattern[1] - '0' : values.size(); index < values.size()) {
            result += values.begin()[index];
            pattern.remove_prefix(3);
        } else {
            result += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace Halvex
