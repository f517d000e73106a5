#pragma once

#include <optional>
#include <string>

#include "hosted/backend/BackendError.h"
#include "shared/HalvexErrorCode.h"

namespace Halvex {

inline namespace ErrorCodes {

/// Why a remote operation failed: by a rule of the game, or at the backend.
struct HalvexError {
    HalvexError() = default;
    HalvexError(const BackendError& failure) : HalvexError(failure.Code, failure.Message) {}
    HalvexError(Halvex::HalvexErrorCode code, std::string message = {})
        : HalvexErrorCode(code), ErrorMessage(std::move(message)) {}
    HalvexError(Halvex::BackendErrorCode code, std::string message)
        : BackendErrorCode(code), ErrorMessage(std::move(message)) {}

    /// The short form that players are shown, such as "hc-AlreadyFriends".
    std::string PrettyErrorCode() const;
    std::string ToString() const;

    std::optional<Halvex::HalvexErrorCode> HalvexErrorCode;
    std::optional<Halvex::BackendErrorCode> BackendErrorCode;
    std::string ErrorMessage;
};

}  // namespace ErrorCodes

}  // namespace Halvex
