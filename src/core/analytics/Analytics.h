#pragma once

#include <vector>

#include "core/analytics/AnalyticsPlatform.h"

namespace Halvex {

struct AnalyticsFields {
    Asset<AnalyticsConfig> _analyticsConfig;
    std::vector<Ref<AnalyticsPlatform>> _platforms;
};

/// Hands each call to every attached platform, in their order.
class Analytics : public Wired<AnalyticsFields> {
public:
    void TrackEvent(std::string_view name, const std::optional<AnalyticsProperties>& properties);
    void SetSuperProperties(const AnalyticsProperties& properties);
    void SetNickname(std::string_view name);

private:
    void OnCreate() override;
};

}  // namespace Halvex
