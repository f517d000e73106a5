/*
 * Runs a cloud function and sorts its outcome into success or failure. The public senders differ
 * only in the reader they hand to Execute. A failure may be a request that did not get through, a
 * response that reports no success, or data that the reader cannot parse.
 */
#include "online/backend/CloudCall.h"

#include "hosted/backend/BackendClient.h"
#include "online/Hosted.h"
#include "shared/SharedGameConsts.h"
#include "shared/api/BackendApi.h"

namespace Halvex {

void CloudCall::Send(Action<> onSuccess, Failure onFailure) const {
    Execute([onSuccess](const HalvexServerResponse&) { onSuccess(); }, std::move(onFailure));
}

void CloudCall::SendAndRead(Action<const HalvexServerResponse&> onSuccess, Failure onFailure) const {
    Execute(std::move(onSuccess), std::move(onFailure));
}

void CloudCall::Execute(std::function<void(const HalvexServerResponse&)> read, Failure onFailure) const {
    BackendClient& backend = Hosted().Backend();
    Api::ExecuteFunction request{.Name = Name, .Arguments = Arguments, .Entity = backend.Entity(), .RecordEvent = true};
    if (WithTitleDataVersion) request.Arguments["titleDataVersion"] = SharedGameConsts::TITLE_DATA_VERSION;
    // An unset LoggedName falls back to Name, while one that is set but empty suppresses the line.
    if (const std::string name = LoggedName.value_or(Name); !name.empty()) LogCloudRequest(name);

    // Serves refusals and unreadable data. Transport failures have their own action, so
    // RefusalPrefix does not affect their log line.
    const auto refuse = [prefix = RefusalPrefix, onFailure](const HalvexError& error) {
        if (!prefix.empty()) Log::Error("{}{}", prefix, error.ToString());
        onFailure(error);
    };
    // Copies the call, since it is often a temporary that is gone when the answer arrives in a
    // later frame.
    const auto onResult = [call = *this, read, refuse](const Api::FunctionOutcome& outcome) {
        const HalvexServerResponse response(outcome);
        call.LogDetail(outcome, response);
        // A response may fail without giving an error; the caller then gets a default one.
        if (!response.Success()) return refuse(response.HalvexError().value_or(HalvexError()));
        // SendAndParse parses inside the reader, so malformed data surfaces here as a JsonError
        // and becomes an Unknown error.
        try {
            read(response);
        } catch (const JsonError& error) {
            refuse({HalvexErrorCode::Unknown, error.what()});
        }
    };
    const auto onTransportFailure = [onFailure](const BackendError& error) {
        Log::Error("Opps Something went wrong: {}", error.Report());
        onFailure(error);
    };
    backend.Send(request, {&backend, onResult}, {&backend, onTransportFailure});
}

// Runs before success is tested, so refused calls are detailed too. The duration is written for
// each level except None.
void CloudCall::LogDetail(const Api::FunctionOutcome& outcome, const HalvexServerResponse& response) const {
    if (LoggedDetail == Detail::None) return;
    const auto write = [this](std::string line) { Log::Write(DetailLevel, {}, std::move(line)); };
    write(fmt::format("The {} function took {} to complete", Name, outcome.Milliseconds));
    if (LoggedDetail == Detail::Text) write("Result: " + outcome.Result.Compact());
    if (LoggedDetail == Detail::Members) {
        write(fmt::format("response SUCCESS = {}", response.Success() ? "True" : "False"));
        write(fmt::format("response HC CHANGE = {}", response.HardCurrencyAwarded()));
        write("response DATA = " + response.Data());
    }
}

void LogCloudRequest(std::string_view name) {
    Log::Filtered(NetworkLog, "CloudRequest: {}", name);
}

}  // namespace Halvex
