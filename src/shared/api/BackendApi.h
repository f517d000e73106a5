#pragma once

#include "shared/api/EntityRecords.h"

// The game backend: cloud functions, title data, content and analytics.
namespace Halvex::Api {

struct ConnectionCheck {
    static constexpr std::string_view Expected = "halvex";
    /// Anything but `Expected` means that something else answers in the server's place.
    std::string Service;
    HALVEX_WIRE_FIELDS(Service)
};

struct CheckConnection {
    HALVEX_OPEN_OPERATION(CheckConnection, ConnectionCheck)
    HALVEX_WIRE_FIELDS()
};

struct FunctionOutcome {
    std::string FunctionName;
    /// The function's envelope; null when it was too large to be returned.
    Json Result;
    bool ResultTooLarge = false;
    int Milliseconds = 0;
    HALVEX_WIRE_FIELDS(FunctionName, Result, ResultTooLarge, Milliseconds)
};

struct ExecuteFunction {
    HALVEX_OPERATION(ExecuteFunction, FunctionOutcome)
    std::string Name;
    std::map<std::string, std::string> Arguments;
    /// The caller's own, when given.
    std::optional<EntityKey> Entity;
    bool RecordEvent = false;
    HALVEX_WIRE_FIELDS(Name, Arguments, Entity, RecordEvent)
};

struct TitleDataTexts {
    /// Each document's JSON text by its version.
    std::map<std::string, std::string> Data;
    HALVEX_WIRE_FIELDS(Data)
};

struct GetTitleData {
    HALVEX_OPERATION(GetTitleData, TitleDataTexts)
    HALVEX_WIRE_FIELDS()
};

struct ContentAddress {
    std::string Url;
    HALVEX_WIRE_FIELDS(Url)
};

/// Whether there is such a file shows only in the download.
struct GetContentAddress {
    HALVEX_OPERATION(GetContentAddress, ContentAddress)
    std::string Key;
    HALVEX_WIRE_FIELDS(Key)
};

struct UpdateStatistics {
    HALVEX_OPERATION(UpdateStatistics, Done)
    std::map<std::string, int> Statistics;
    HALVEX_WIRE_FIELDS(Statistics)
};

struct RecordPlayerEvent {
    HALVEX_OPERATION(RecordPlayerEvent, Done)
    std::string Name;
    Json Body;
    HALVEX_WIRE_FIELDS(Name, Body)
};

struct PlayerEvent {
    std::string Name;
    Json Body;
    HALVEX_WIRE_FIELDS(Name, Body)
};

struct PlayerActivity {
    std::map<std::string, int> Statistics;
    /// The latest, oldest first.
    std::vector<PlayerEvent> Events;
    HALVEX_WIRE_FIELDS(Statistics, Events)
};

/// What the backend has recorded of the caller's play.
struct GetActivity {
    HALVEX_OPERATION(GetActivity, PlayerActivity)
    HALVEX_WIRE_FIELDS()
};

}  // namespace Halvex::Api
