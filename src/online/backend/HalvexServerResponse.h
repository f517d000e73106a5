#pragma once

#include <optional>
#include <string>

#include "online/backend/HalvexError.h"

namespace Halvex {

namespace Api {
struct FunctionOutcome;
}

/// A cloud function's envelope, as read. A result that is no envelope reads as a failure.
class HalvexServerResponse {
public:
    explicit HalvexServerResponse(const Api::FunctionOutcome& outcome);

    /// As sent: it does not follow from the error.
    bool Success() const { return _success; }
    const std::optional<Halvex::HalvexError>& HalvexError() const { return _error; }
    /// Empty when the function returns nothing.
    const std::string& Data() const { return _data; }
    int HardCurrencyAwarded() const { return _hardCurrencyAwarded; }

private:
    void Read(const Json& result);

    bool _success = false;
    std::optional<Halvex::HalvexError> _error;
    std::string _data;
    int _hardCurrencyAwarded = 0;
};

}  // namespace Halvex
