/*
 * Copies the stored super properties and sets the event's own over them, so the event wins on a
 * shared key.
 */
#include "core/analytics/AnalyticsPlatform.h"

namespace Halvex {

AnalyticsProperties AnalyticsPlatform::Merged(const std::optional<AnalyticsProperties>& properties) const {
    if (!properties) return {};
    AnalyticsProperties merged = _superProperties;
    for (const auto& [key, value] : *properties) merged.Set(key, value);
    return merged;
}

}  // namespace Halvex
