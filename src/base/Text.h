#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Texts are UTF-8 throughout. Limits on what players type count UTF-16 code units, as the backend does.
namespace Halvex {

/// Each byte that is not part of a well-formed sequence decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string ValidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
/// The longest start of the text that is at most `units` long; a character is never split.
std::string Utf16Prefix(std::string_view text, int units);

/// In any script.
bool IsLetterOrDigit(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Unicode's White_Space, in any locale. The C library's own leaves out the no-break spaces, among others.
bool IsWhiteSpace(char32_t character);
std::string Trim(std::string_view text);
/// Empty, or white space alone.
bool IsBlank(std::string_view text);

/// An empty text has no pieces; empty pieces of any other are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be the number, written the same in every locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// Fills "{0}", "{1}", ... of a pattern that is data, such as a translation. Anything else is left as it stands, and
/// the values are never read as a pattern themselves.
template <class... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
    return FillPlaceholders(pattern, {fmt::to_string(values)...});
}

}  // namespace Halvex
