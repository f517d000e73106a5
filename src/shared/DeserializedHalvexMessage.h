#pragma once

#include <optional>
#include <string>

#include "base/JsonRecord.h"

namespace Halvex::inline ClientServerShared {

/// The envelope that every cloud function answers with. A code whose key is left out reads as an error, so the backend
/// always writes both, as null when there is none.
struct DeserializedHalvexMessage {
    bool Success = false;
    /// The number of a `HalvexErrorCode`.
    std::optional<int> HalvexErrorCode = 0;
    /// The number of a `BackendErrorCode`.
    std::optional<int> BackendErrorCode = 1;
    std::optional<std::string> ErrorMessage;
    /// The function's payload: itself JSON text where the function returns a record.
    std::optional<std::string> Data;
    int HardCurrencyAwarded = 0;

    void Describe(JsonFields& fields) {
        fields("success", Success)("halvexErrorCode", HalvexErrorCode)("backendErrorCode", BackendErrorCode);
        fields("errorMessage", ErrorMessage)("data", Data)("hardCurrencyAwarded", HardCurrencyAwarded);
    }
};

}  // namespace Halvex::inline ClientServerShared
