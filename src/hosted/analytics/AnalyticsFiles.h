#pragma once

#include <filesystem>

#include "hosted/analytics/AnalyticsClients.h"
#include "hosted/analytics/JsonLinesFile.h"

namespace Halvex {

/// Stands in for all four analytics services, with a file each. Nothing leaves the machine.
class AnalyticsFiles final : public DataStreamClient,
                             public ProductAnalyticsClient,
                             public GameTelemetryClient,
                             public PublisherHook {
public:
    /// Its folder inside the data folder.
    static constexpr char FolderName[] = "analytics";

    explicit AnalyticsFiles(const std::filesystem::path& dataFolder);

    /// A file needs neither.
    void Configure(std::string /*region*/, std::string /*identityPoolId*/) override {}
    void Put(std::string_view stream, std::string_view partitionKey, std::string_view data,
             Action<const std::string&> onSuccess, Action<> onFailure) override;

    void SetSuperProperty(std::string key, std::string value) override;
    void Track(std::string_view eventName, const Properties& properties) override;

    void Initialize() override;
    void ReportProgression(ProgressionStatus status, std::string_view level) override;
    void ReportError(ErrorSeverity severity, std::string_view message) override;

    void GameStarted(std::string_view levelNumber) override;
    void GameFinished(int score) override;

private:
    JsonLinesFile _stream;
    JsonLinesFile _product;
    JsonLinesFile _telemetry;
    JsonLinesFile _publisher;
    Properties _superProperties;
    int64_t _sequenceNumber = 0;
};

}  // namespace Halvex
