#pragma once

#include <string>
#include <string_view>

#include "base/Action.h"
#include "base/EnumNames.h"
#include "base/OrderedMap.h"

// The four analytics services that the game reports to.
namespace Halvex {

/// A cloud stream of records.
class DataStreamClient {
public:
    virtual ~DataStreamClient() = default;

    /// Says where the streams are, and which pool of identities may write to them.
    virtual void Configure(std::string region, std::string identityPoolId) = 0;
    /// Success brings the record's sequence number.
    virtual void Put(std::string_view stream, std::string_view partitionKey, std::string_view data,
                     Action<const std::string&> onSuccess, Action<> onFailure) = 0;
};

/// Named events for studying how the game is used. A super property goes out with every later event.
class ProductAnalyticsClient {
public:
    using Properties = OrderedMap<std::string, std::string>;

    virtual ~ProductAnalyticsClient() = default;

    virtual void SetSuperProperty(std::string key, std::string value) = 0;
    virtual void Track(std::string_view eventName, const Properties& properties) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };
HALVEX_ENUM_NAMES(ProgressionStatus, Start, Complete, Fail)

enum class ErrorSeverity { Error, Critical };
HALVEX_ENUM_NAMES(ErrorSeverity, Error, Critical)

/// How players get through the levels, and what goes wrong on their devices.
class GameTelemetryClient {
public:
    virtual ~GameTelemetryClient() = default;

    virtual void Initialize() = 0;
    virtual void ReportProgression(ProgressionStatus status, std::string_view level) = 0;
    virtual void ReportError(ErrorSeverity severity, std::string_view message) = 0;
};

/// What the publisher wants to hear of each run.
class PublisherHook {
public:
    virtual ~PublisherHook() = default;

    virtual void GameStarted(std::string_view levelNumber) = 0;
    virtual void GameFinished(int score) = 0;
};

}  // namespace Halvex
