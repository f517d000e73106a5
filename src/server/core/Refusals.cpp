/*
 * Turns a failed check into a thrown Refused, whose code decides the HTTP status and whose message
 * reaches the caller. The checks return quietly when they pass, so a handler can list them in a
 * row and the first failure ends it.
 */
#include "server/core/Refusals.h"

#include <algorithm>

#include "base/Text.h"

namespace Halvex::Server {
namespace {

Refused WrongLength(std::string_view what, int shortest, int longest) {
    return {BackendErrorCode::InvalidParams,
            fmt::format("The {} must have {} to {} characters.", what, shortest, longest)};
}

}  // namespace

int Refused::HttpStatus() const {
    using enum BackendErrorCode;
    switch (Code) {
        case InvalidParams: return 400;
        case NotLoggedIn: return 401;
        case NotAllowed:
        case InvalidToken: return 403;
        case NotFound:
        case AccountNotFound: return 404;
        case RequestTooLarge: return 413;
        case ServerFault: return 500;
        // A code without a case above is answered as a conflict, and so is a new one until it gets
        // its own.
        default: return 409;
    }
}

void Require(bool condition, BackendErrorCode code, std::string_view message) {
    if (!condition) throw Refused(code, message);
}

// Both bounds are allowed. A character outside the basic plane, as most emoji are, counts as two,
// so a single one passes a minimum of 2.
void RequireLength(std::string_view what, std::string_view text, int shortest, int longest) {
    const int length = Utf16Length(text);
    if (length >= shortest && length <= longest) return;
    throw WrongLength(what, shortest, longest);
}

void RequireName(std::string_view what, std::string_view name, int shortest, int longest) {
    RequireLength(what, name, shortest, longest);
    if (!IsShowableName(name)) throw WrongLength(what, shortest, longest);
}

void RequireNoControlCharacters(std::string_view what, std::string_view text, TextPlace place) {
    if (!HoldsControlCharacters(text, place)) return;
    throw Refused(BackendErrorCode::InvalidParams, fmt::format("The {} cannot hold control characters.", what));
}

// The limit itself passes: with a most of 10, ten are accepted and eleven refused.
void RequireAtMost(std::string_view what, size_t count, size_t most) {
    if (count > most) throw Refused(BackendErrorCode::InvalidParams, fmt::format("More than {} {}.", most, what));
}

void RequireFlat(std::string_view what, const Json& json) {
    const auto nests = [](const auto& member) { return member.second.IsObject() || member.second.IsArray(); };
    // Null passes, and is tested first because it has no members to walk. {"a":1} passes as well,
    // while {"a":[1]} is refused.
    if (json.IsNull() || std::ranges::none_of(json.AsObject(), nests)) return;
    throw Refused(BackendErrorCode::InvalidParams, fmt::format("The {} must be an object of plain values.", what));
}

}  // namespace Halvex::Server
