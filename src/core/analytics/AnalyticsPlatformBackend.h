#pragma once

#include "core/analytics/AnalyticsPlatform.h"

namespace Halvex {

/// Writes player events and statistics to the game backend, where it logs in by itself if it can be reached.
class AnalyticsPlatformBackend : public AnalyticsPlatform {
public:
    void Init(Asset<AnalyticsConfig> config) override;
    void TrackEvent(std::string_view eventName, const std::optional<AnalyticsProperties>& properties) override;

private:
    void OnLoggedIn();
    void UpdateStatistics();
};

}  // namespace Halvex
