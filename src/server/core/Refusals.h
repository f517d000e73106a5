#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "shared/api/BackendErrorCode.h"
#include "shared/social/PlayerTexts.h"

namespace Halvex::Server {

/// Ends a request without any of its effects. The message goes to the caller, and never quotes a secret.
class Refused : public std::runtime_error {
public:
    Refused(BackendErrorCode code, std::string_view message) : std::runtime_error(std::string(message)), Code(code) {}

    int HttpStatus() const;

    BackendErrorCode Code;
};

void Require(bool condition, BackendErrorCode code, std::string_view message);
/// Lengths count UTF-16 code units, as the game's do.
void RequireLength(std::string_view what, std::string_view text, int shortest, int longest);
/// For a name that others are shown. One they could not read as it stands is refused as one of the wrong length is.
void RequireName(std::string_view what, std::string_view name, int shortest, int longest);
/// For a text that others are shown; refused as one of the wrong length is.
void RequireNoControlCharacters(std::string_view what, std::string_view text, TextPlace place);
void RequireAtMost(std::string_view what, size_t count, size_t most);
/// For JSON that is handed on inside an answer, where more nesting could pass the reader's limit and spoil it all.
void RequireFlat(std::string_view what, const Json& json);

}  // namespace Halvex::Server
