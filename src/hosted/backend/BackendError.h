#pragma once

#include <string>

#include "shared/api/BackendErrorCode.h"

namespace Halvex {

/// A request that a hosted service refused, or that got no answer.
struct BackendError {
    /// For the log: the operation, the code's name and the message.
    std::string Report() const;

    BackendErrorCode Code = BackendErrorCode::Unknown;
    std::string Message;
    std::string Operation;
};

}  // namespace Halvex
