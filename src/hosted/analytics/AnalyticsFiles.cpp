/*
 * Writes what the game reports as JSON lines, to one file for each analytics interface. The
 * reporting methods build one object and append it at once, while SetSuperProperty only keeps a
 * value in memory for later Track calls. Only Put tells its caller whether the write succeeded.
 */
#include "hosted/analytics/AnalyticsFiles.h"

#include "base/JsonRecord.h"

namespace Halvex {

AnalyticsFiles::AnalyticsFiles(const std::filesystem::path& dataFolder)
    : _stream(dataFolder / FolderName / "stream.jsonl"),
      _product(dataFolder / FolderName / "product.jsonl"),
      _telemetry(dataFolder / FolderName / "telemetry.jsonl"),
      _publisher(dataFolder / FolderName / "publisher.jsonl") {}

void AnalyticsFiles::Put(std::string_view stream, std::string_view partitionKey, std::string_view data,
                         Action<const std::string&> onSuccess, Action<> onFailure) {
    // Data that parses as JSON is nested as it is, and other text becomes a JSON string: {"a":1}
    // stays an object, while abc is written as "abc".
    const Json record = Json::TryParse(data).value_or(data);
    if (!_stream.Append(Json::Object({{"stream", stream}, {"partitionKey", partitionKey}, {"data", record}}))) {
        return onFailure();
    }
    // Counts only the records written, from 1 for each AnalyticsFiles object. The callback runs
    // before Put returns.
    onSuccess(std::to_string(++_sequenceNumber));
}

void AnalyticsFiles::SetSuperProperty(std::string key, std::string value) {
    _superProperties.Set(std::move(key), std::move(value));
}

void AnalyticsFiles::Track(std::string_view eventName, const Properties& properties) {
    // Merging into a copy keeps the event's own properties out of later events. They are set
    // second, so they win over super properties of the same key.
    Properties merged = _superProperties;
    for (const auto& [key, value] : properties) merged.Set(key, value);
    _product.Append(Json::Object({{"event", eventName}, {"properties", ToJson(merged)}}));
}

void AnalyticsFiles::Initialize() {
    _telemetry.Append(Json::Object({{"event", "initialize"}}));
}

void AnalyticsFiles::ReportProgression(ProgressionStatus status, std::string_view level) {
    _telemetry.Append(Json::Object({{"event", "progression"}, {"status", EnumName(status)}, {"level", level}}));
}

void AnalyticsFiles::ReportError(ErrorSeverity severity, std::string_view message) {
    _telemetry.Append(Json::Object({{"event", "error"}, {"severity", EnumName(severity)}, {"message", message}}));
}

void AnalyticsFiles::GameStarted(std::string_view levelNumber) {
    _publisher.Append(Json::Object({{"event", "gameStarted"}, {"levelNumber", levelNumber}}));
}

void AnalyticsFiles::GameFinished(int score) {
    _publisher.Append(Json::Object({{"event", "gameFinished"}, {"score", score}}));
}

}  // namespace Halvex
