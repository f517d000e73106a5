/*
 * Unpacks a cloud function's outcome into the success flag, error, data and awarded currency that
 * the accessors hand out.
 */
#include "online/backend/HalvexServerResponse.h"

#include "shared/DeserializedHalvexMessage.h"
#include "shared/api/BackendApi.h"

namespace Halvex {

HalvexServerResponse::HalvexServerResponse(const Api::FunctionOutcome& outcome) {
    if (outcome.ResultTooLarge) {
        _error = HalvexErrorCode::FunctionResultToLarge;
        return;
    }
    try {
        Read(outcome.Result);
    } catch (const JsonError& error) {
        _error.emplace(HalvexErrorCode::Unknown, error.what());
    }
}

void HalvexServerResponse::Read(const Json& result) {
    // Parsing comes before any member is written, so a JsonError leaves success false, the data
    // empty and the currency 0.
    const auto envelope = FromJson<DeserializedHalvexMessage>(result);
    const std::string message = envelope.ErrorMessage.value_or("");
    _success = envelope.Success;
    _hardCurrencyAwarded = envelope.HardCurrencyAwarded;
    if (envelope.HalvexErrorCode) _error.emplace(static_cast<HalvexErrorCode>(*envelope.HalvexErrorCode), message);
    // Where the envelope carries both codes, this replaces the error set just above, so the
    // backend's code wins.
    if (envelope.BackendErrorCode) _error.emplace(static_cast<BackendErrorCode>(*envelope.BackendErrorCode), message);
    _data = envelope.Data.value_or("");
}

}  // namespace Halvex
