#pragma once

#include "core/analytics/AnalyticsPlatform.h"

namespace Halvex {

class Analytics;
class AnalyticsValueStore;
class GameController;
struct MapConfig;

/// Turns the moments of loading and play into named events. It shares its object with an `Analytics` and an
/// `AnalyticsValueStore`.
class AnalyticsService : public Component {
public:
    /// Once the run state exists. Only `TrackLoadStart` may come before it.
    void Init();

    void TrackLoadStart();
    void TrackLoadEnd(float seconds);
    void TrackLevelBegin();
    void TrackLevelComplete();
    void TrackLevelFailed();
    void TrackLevelRetry();
    void TrackZoneComplete(const MapConfig& map);

    /// Also stores the play time.
    AnalyticsProperties GetSuperProperties() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Track(std::string_view eventName, AnalyticsProperties properties = {});
    std::string LevelName() const;

    Ref<Analytics> _analytics;
    Ref<AnalyticsValueStore> _valueStore;
    Ref<GameController> _gameController;
};

}  // namespace Halvex
