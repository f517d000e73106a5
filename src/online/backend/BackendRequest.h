#pragma once

#include <string_view>

#include "hosted/backend/BackendClient.h"
#include "online/Hosted.h"
#include "online/backend/HalvexError.h"

namespace Halvex {

/// Logs a request to the backend, and sends it.
template <class Request>
void SendToBackend(const Request& request, Action<const typename Request::Answer&> onSuccess,
                   Action<const BackendError&> onFailure) {
    Log::Filtered(NetworkLog, "BackendRequest: {}Request", Request::Operation);
    Hosted().Backend().Send(request, std::move(onSuccess), std::move(onFailure));
}

/// For a caller that needs nothing of the answer.
template <class Answer = Api::Done>
Action<const Answer&> IgnoringAnswer(Action<> onSuccess) {
    return {&Hosted(), std::move(onSuccess)};
}

// Failure actions that write the backend's error report to the error log, and then tell the caller.
Action<const BackendError&> LogReport(Action<const HalvexError&> onFailure = {});
Action<const BackendError&> LogReportAndPassCode(Action<BackendErrorCode> onFailure);

}  // namespace Halvex
