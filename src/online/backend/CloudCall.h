#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Action.h"
#include "online/backend/HalvexServerResponse.h"

namespace Halvex {

/// The one way to call a cloud function. Exactly one of the two actions runs, in a later frame:
///
///     CloudCall{.Name = "JoinClan", .Arguments = {{"clanID", id}}}.Send(onSuccess, onFailure);
struct CloudCall {
    using Failure = Action<const HalvexError&>;

    /// What is logged of a result: how long the function took, and then nothing more, the envelope's members one by
    /// one, or its text.
    enum class Detail { None, Duration, Members, Text };

    void Send(Action<> onSuccess, Failure onFailure) const;
    /// For a function that returns something.
    void SendAndRead(Action<const HalvexServerResponse&> onSuccess, Failure onFailure) const;

    /// For a function whose data is a record. Data that does not parse fails the call.
    template <class Record>
    void SendAndParse(Action<const Record&> onSuccess, Failure onFailure) const {
        Execute([onSuccess](const HalvexServerResponse& response) { onSuccess(ParseRecord<Record>(response.Data())); },
                std::move(onFailure));
    }

    std::string Name;
    std::map<std::string, std::string> Arguments;
    /// Adds the "titleDataVersion" argument.
    bool WithTitleDataVersion = false;

    /// What the request's log line calls it, when not by its name. Empty for no line.
    std::optional<std::string> LoggedName;
    Detail LoggedDetail = Detail::None;
    Log::Level DetailLevel = Log::Level::Info;
    /// Starts the error line for a refusal. Empty for no line.
    std::string RefusalPrefix = "Opps Something went wrong: ";

private:
    void Execute(std::function<void(const HalvexServerResponse&)> read, Failure onFailure) const;
    void LogDetail(const Api::FunctionOutcome& outcome, const HalvexServerResponse& response) const;
};

/// The line that goes ahead of a cloud function's request.
void LogCloudRequest(std::string_view name);

}  // namespace Halvex
