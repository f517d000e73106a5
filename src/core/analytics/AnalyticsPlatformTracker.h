#pragma once

#include "core/analytics/AnalyticsPlatform.h"

namespace Halvex {

/// Forwards to the product analytics, which take every value as text.
class AnalyticsPlatformTracker : public AnalyticsPlatform {
public:
    void TrackEvent(std::string_view eventName, const std::optional<AnalyticsProperties>& properties) override;
    void SetSuperProperties(const AnalyticsProperties& properties) override;
};

}  // namespace Halvex
