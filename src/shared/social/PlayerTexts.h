#pragma once

#include <string>
#include <string_view>

namespace Halvex::inline ClientServerShared {

/// Where others are shown a player's text. A chat message may break lines and hold tabs; a clan's name, description
/// and badge may not.
enum class TextPlace { Line, Chat };

/// Whether the text holds a control character of C0, DEL or C1 that its place does not take. Others would not see one,
/// but it could upset how they are shown, or how the rest is logged.
bool HoldsControlCharacters(std::string_view text, TextPlace place);
/// The text without them.
std::string WithoutControlCharacters(std::string_view text, TextPlace place);

}  // namespace Halvex::inline ClientServerShared
