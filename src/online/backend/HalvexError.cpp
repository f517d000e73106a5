/*
 * Turns an error into text, short for display and longer for the log. Both forms look at the
 * game's own code before the backend's, so with both set only the first shows.
 */
#include "online/backend/HalvexError.h"

#include <fmt/format.h>

namespace Halvex {
namespace {

template <class Code>
std::string NumberAndName(Code code) {
    return fmt::format("{}({})", static_cast<int>(code), EnumName(code));
}

}  // namespace

std::string HalvexError::PrettyErrorCode() const {
    if (HalvexErrorCode) return "hc-" + EnumName(*HalvexErrorCode);
    if (BackendErrorCode) return "pf-" + EnumName(*BackendErrorCode);
    return "noerror";
}

std::string HalvexError::ToString() const {
    if (HalvexErrorCode) return "HalvexError: code " + NumberAndName(*HalvexErrorCode);
    if (!BackendErrorCode) return "HalvexError: No error?";
    const std::string text = "HalvexError: backendCode " + NumberAndName(*BackendErrorCode);
    // The message is appended to a backend code only.
    return ErrorMessage.empty() ? text : text + ", message: " + ErrorMessage;
}

}  // namespace Halvex
