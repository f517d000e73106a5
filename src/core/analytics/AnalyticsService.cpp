/*
 * Sends named events through `Analytics`, and reports level progress to the telemetry as well.
 * `Track` is the common path: it first renews the super properties from the time tracker, the fail
 * counter and the run state, then tracks the event. `OnCreate` finds the neighbours on the object
 * and `Init` the run state, which both `Track` and `LevelName` need.
 */
#include "core/analytics/AnalyticsService.h"

#include "core/Service.h"
#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsValueStore.h"
#include "core/analytics/TimeTracker.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/config/LevelsConfig.h"
#include "gameplay/run/GameController.h"
#include "hosted/analytics/AnalyticsClients.h"
#include "online/Hosted.h"

namespace Halvex {
namespace {

constexpr char LevelFails[] = "level_fails";

}  // namespace

void AnalyticsService::Init() {
    _gameController = Service<GameController>::Get();
}

void AnalyticsService::TrackLoadStart() {
    // Goes round `Track`, which would read the run state before `Init` has found it.
    _analytics->TrackEvent("Load Start", std::nullopt);
}

void AnalyticsService::TrackLoadEnd(float seconds) {
    Track("Load End", {{"Load Time", fmt::to_string(seconds)}});
}

void AnalyticsService::TrackLevelBegin() {
    Track("Level Begin");
    Hosted().Telemetry().ReportProgression(ProgressionStatus::Start, LevelName());
}

void AnalyticsService::TrackLevelComplete() {
    Track("Level Complete");
    // Reset after the event, so that it still carries the level's count: after 3 fails it reports
    // 3, and the next event 0.
    _valueStore->SetValue(LevelFails, 0);
    Hosted().Telemetry().ReportProgression(ProgressionStatus::Complete, LevelName());
}

void AnalyticsService::TrackLevelFailed() {
    // Counted before the event, so that a level's first failure is reported as 1.
    _valueStore->IncrementValue(LevelFails);
    Track("Level Failed");
    Hosted().Telemetry().ReportProgression(ProgressionStatus::Fail, LevelName());
}

void AnalyticsService::TrackLevelRetry() {
    Track("Level Retry");
}

void AnalyticsService::TrackZoneComplete(const MapConfig& map) {
    Track("Zone Complete", {{"Map", map.Name}});
}

AnalyticsProperties AnalyticsService::GetSuperProperties() const {
    const Ref<TimeTracker> timeTracker = Service<TimeTracker>::Get();
    // Going through the reference throws if no `TimeTracker` is registered.
    return {{"Seconds Since Install", timeTracker->GetSecondsSinceInstall()},
            {"Total Seconds Played", timeTracker->GetTotalSecondsPlayed()},
            {"Fails On Level", _valueStore->GetValue(LevelFails)},
            {"Level", _gameController->Level()}};
}

void AnalyticsService::OnCreate() {
    Service<AnalyticsService>::Register(this);
    _analytics = Object().Get<Analytics>();
    _valueStore = Object().Get<AnalyticsValueStore>();
}

void AnalyticsService::OnDestroy() {
    Service<AnalyticsService>::Unregister(this, true);
}

void AnalyticsService::Track(std::string_view eventName, AnalyticsProperties properties) {
    _analytics->SetSuperProperties(GetSuperProperties());
    _analytics->TrackEvent(eventName, std::move(properties));
}

std::string AnalyticsService::LevelName() const {
    return fmt::format("Level-{}", _gameController->Level());
}

}  // namespace Halvex
