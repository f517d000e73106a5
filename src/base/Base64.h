#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvex {

std::string EncodeBase64(std::string_view bytes);
/// Nothing when the text is not padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace Halvex
