/*
 * Sends each event as a record that also names the game, the device and its nickname, so it can be
 * read without any other. `Init` has to come first, since it gives the stream client its region
 * and identity pool.
 */
#include "core/analytics/AnalyticsPlatformStream.h"

#include "base/JsonRecord.h"
#include "engine/device/Device.h"
#include "hosted/HostedSettings.h"
#include "hosted/analytics/AnalyticsClients.h"
#include "online/Hosted.h"

namespace Halvex {
namespace {

constexpr char StreamName[] = "GameEvents";
constexpr char PartitionKey[] = "partitionKey";

}  // namespace

void AnalyticsPlatformStream::Init(Asset<AnalyticsConfig> config) {
    AnalyticsPlatform::Init(std::move(config));
    const HostedSettings& settings = Hosted().Settings();
    Hosted().DataStream().Configure(settings.StreamRegion, settings.StreamIdentityPoolId);
}

void AnalyticsPlatformStream::TrackEvent(std::string_view eventName,
                                         const std::optional<AnalyticsProperties>& properties) {
    // Without a config the game ID is 0. An event without properties still gets its record, with
    // an empty set.
    const Json record = Json::Object({{"Event Name", eventName},
                                      {"Game ID", _analyticsConfig ? _analyticsConfig->GameID : 0},
                                      {"Device ID", Device::Get().Id()},
                                      {"Nickname", Device::Get().Name()},
                                      {"Properties", ToJson(Merged(properties))}});
    // A copy for the callbacks, as `eventName` is a view whose text may be gone when they run.
    const std::string name(eventName);
    const auto onPut = [name](const std::string& sequenceNumber) {
        Log::Info("Streamed the event '{}' as number {}", name, sequenceNumber);
    };
    const auto onFailure = [name] { Log::Error("Could not stream the event '{}'", name); };
    Hosted().DataStream().Put(StreamName, PartitionKey, record.Compact(), {this, onPut}, {this, onFailure});
}

}  // namespace Halvex
