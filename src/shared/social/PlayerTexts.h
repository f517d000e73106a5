#pragma once

#include <string>
#include <string_view>

namespace Halvex::inline ClientServerShared {

/// Where others are shown a player's text. A chat message may break lines and hold tabs; a clan's description and
/// badge may not. A name, which others see among their own texts, may not either, nor turn the direction of what
/// follows.
enum class TextPlace { Name, Line, Chat };

/// Whether the text holds a control character that its place does not take: one of C0, DEL or C1, and in a name also
/// the embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069). Others would not see one, but it could
/// upset how they are shown the rest, or how it is logged: `x` U+202E `gnp.exe` shows as `xexe.png`.
bool HoldsControlCharacters(std::string_view text, TextPlace place);
/// The text without them.
std::string WithoutControlCharacters(std::string_view text, TextPlace place);

/// Whether no character of the text draws anything: white space, the characters that Unicode lets a font ignore
/// (joiners, marks of direction, variation selectors, tags, the Hangul fillers, ...), and the blank Braille pattern.
/// An empty text shows nothing too.
bool ShowsNothing(std::string_view text);
/// Whether others can read the name as the player sees it: it holds no control character of a name, and something
/// that shows.
bool IsShowableName(std::string_view name);

}  // namespace Halvex::inline ClientServerShared
