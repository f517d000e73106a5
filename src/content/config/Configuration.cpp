/*
 * Fills a `ConfigFinderFields` with one asset after another and wraps the result as the
 * `ConfigFinder` asset. The overload without arguments loads the built-in title data and hands it
 * to the other, which does the work. The economy asset is built from the pinatas asset, so the
 * order of the assignments counts.
 */
#include "content/config/Configuration.h"

#include "base/Text.h"
#include "content/config/Catalog.h"
#include "content/config/ClanBadges.h"
#include "content/run/RunConfiguration.h"
#include "core/analytics/AnalyticsPlatform.h"
#include "core/config/FlagsConfig.h"
#include "core/config/SettingsConfig.h"
#include "core/config/UIColorConfig.h"
#include "core/titledata/LocalHalvexTitleData.h"
#include "economy/store/StoreConfig.h"
#include "social/clans/ClanConfigs.h"

namespace Halvex {
namespace {

/// A country's two letters, written as regional indicators, are its flag in the emoji font.
FlagsConfig EmojiFlags() {
    FlagsConfig config{.UnknownFlag = Sprite::Emoji("🌍")};
    for (const std::string& code : NamesOf(CountryCode{}).Names()) {
        std::u32string indicators;
        // Only capital letters land in the indicator range: for "FR", F is 5 and R is 17 past the
        // first indicator.
        for (const char letter : code) indicators += U'🇦' + (letter - 'A');
        // The code is one of the enum's own names, so the parsed value is used directly.
        config.Flags[*ParseEnum<CountryCode>(code)] = Sprite::Emoji(EncodeUtf8(indicators));
    }
    return config;
}

}  // namespace

Asset<ConfigFinder> LoadConfiguration() {
    return LoadConfiguration(HalvexTitleData::LoadBuiltIn());
}

Asset<ConfigFinder> LoadConfiguration(HalvexTitleData builtInTitleData) {
    ConfigFinderFields assets;

    assets._settingsConfig = MakeAsset(SettingsConfig{.BackendID = "halvex", .RealtimeID = "halvex"});
    assets._analyticsConfig = MakeAsset(AnalyticsConfig{.GameID = 1});
    assets._flagsConfig = MakeAsset(EmojiFlags());
    assets._uiColorConfig = std::make_shared<UIColorConfig>();
    assets._localHalvexTitleData = MakeAsset(LocalHalvexTitleData{MakeAsset(std::move(builtInTitleData))});
    assets._clanConfig = MakeAsset(ClanConfig{.DefaultClanLevel = 1});
    assets._clanBadgesConfig = BuildClanBadgesConfig();
    assets._storeConfig = MakeAsset(StoreConfig{});
    assets._pinatasConfig = BuildPinatasConfig();
    assets._economyConfig = BuildEconomyConfig(assets._pinatasConfig);
    // Has to come before the fields are moved into the finder.
    AddRunConfiguration(assets);

    return MakeAsset(ConfigFinder(std::move(assets)));
}

}  // namespace Halvex
