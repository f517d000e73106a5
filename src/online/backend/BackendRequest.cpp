/*
 * Wraps a caller's failure action so that the backend's report is logged before the caller hears
 * of the error.
 */
#include "online/backend/BackendRequest.h"

namespace Halvex {

Action<const BackendError&> LogReport(Action<const HalvexError&> onFailure) {
    return {&Hosted(), [onFailure](const BackendError& error) {
                Log::Error("{}", error.Report());
                onFailure(error);
            }};
}

// Builds on LogReport, whose errors come from a BackendError; the dereference relies on the code
// being present.
Action<const BackendError&> LogReportAndPassCode(Action<BackendErrorCode> onFailure) {
    return LogReport({&Hosted(), [onFailure](const HalvexError& error) { onFailure(*error.BackendErrorCode); }});
}

}  // namespace Halvex
