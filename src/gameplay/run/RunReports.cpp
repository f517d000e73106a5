#include "gameplay/run/RunReports.h"

#include "core/Service.h"
#include "core/analytics/AnalyticsService.h"
#include "hosted/analytics/AnalyticsClients.h"
#include "online/Hosted.h"

namespace Halvex::RunReports {

void Begun(int levelAttempts) {
    Service<AnalyticsService>::Get()->TrackLevelBegin();
    Hosted().Publisher().GameStarted(std::to_string(levelAttempts));
}

void Completed() {
    Service<AnalyticsService>::Get()->TrackLevelComplete();
}

void Failed() {
    Service<AnalyticsService>::Get()->TrackLevelFailed();
}

void Finished(int levelAttempts) {
    Hosted().Publisher().GameFinished(levelAttempts);
}

void ZoneCompleted(const MapConfig& map) {
    Service<AnalyticsService>::Get()->TrackZoneComplete(map);
}

}  // namespace Halvex::RunReports
