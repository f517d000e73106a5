#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "core/config/Asset.h"
#include "engine/scene/Component.h"

namespace Halvex {

struct AnalyticsConfig {
    int GameID = 0;
};

using AnalyticsProperties = OrderedMap<std::string, Json>;

/// One destination of the analytics events. What fails is logged and dropped.
class AnalyticsPlatform : public Component {
public:
    virtual void Init(Asset<AnalyticsConfig> config) { _analyticsConfig = std::move(config); }
    virtual void SetNickname(std::string_view /*nickname*/) {}
    virtual void TrackEvent(std::string_view eventName, const std::optional<AnalyticsProperties>& properties) = 0;
    virtual void SetSuperProperties(const AnalyticsProperties& properties) { _superProperties = properties; }

protected:
    /// The super properties, then the event's own. An event without properties gets neither.
    AnalyticsProperties Merged(const std::optional<AnalyticsProperties>& properties) const;

    Asset<AnalyticsConfig> _analyticsConfig;

private:
    AnalyticsProperties _superProperties;
};

}  // namespace Halvex
