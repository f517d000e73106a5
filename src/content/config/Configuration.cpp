#include "content/config/Configuration.h"

#include "content/config/Catalog.h"
#include "core/analytics/AnalyticsPlatform.h"
#include "core/config/SettingsConfig.h"
#include "core/titledata/LocalHalvexTitleData.h"

namespace Halvex {

Asset<ConfigFinder> LoadConfiguration() {
    ConfigFinderFields assets;

    assets._settingsConfig = MakeAsset(SettingsConfig{.BackendID = "halvex", .RealtimeID = "halvex"});
    assets._analyticsConfig = MakeAsset(AnalyticsConfig{.GameID = 1});
    assets._localHalvexTitleData = MakeAsset(LocalHalvexTitleData{MakeAsset(HalvexTitleData::LoadBuiltIn())});
    assets._pinatasConfig = BuildPinatasConfig();
    assets._economyConfig = BuildEconomyConfig(assets._pinatasConfig);

    return MakeAsset(ConfigFinder(std::move(assets)));
}

}  // namespace Halvex
