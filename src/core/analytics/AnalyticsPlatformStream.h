#pragma once

#include "core/analytics/AnalyticsPlatform.h"

namespace Halvex {

/// Puts each event into the cloud data stream as one JSON record.
class AnalyticsPlatformStream : public AnalyticsPlatform {
public:
    void Init(Asset<AnalyticsConfig> config) override;
    void TrackEvent(std::string_view eventName, const std::optional<AnalyticsProperties>& properties) override;
};

}  // namespace Halvex
