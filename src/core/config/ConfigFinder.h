/*
 * Gathers references to configuration assets behind one singleton asset, so that code reaches them
 * from a single starting point. The references are handed over once, at construction, and are
 * read-only from then on. Each accessor gives back the stored reference without checking it, and
 * an unset one throws when it is gone through with `->` or `*`.
 */
#pragma once

#include "core/config/SingletonAsset.h"

namespace Halvex {

// Declarations are enough here, as `Asset` holds only a pointer; code that reads a config's fields
// must include that config's own header.
struct AnalyticsConfig;
struct CameraConfig;
struct ClanBadgesConfig;
struct ClanConfig;
struct EconomyConfig;
struct FlagsConfig;
struct GameConfig;
struct GraphicsConfig;
struct LevelsConfig;
struct LocalHalvexTitleData;
struct PinatasConfig;
struct PlayerConfig;
struct PrefabsConfig;
struct SettingsConfig;
struct SoundConfig;
struct StoreConfig;
struct UIColorConfig;

// These stay outside `ConfigFinder`, whose accessors share the names of the config types: inside
// that class `SettingsConfig` means the method, so `Asset<SettingsConfig>` could not be written
// there.
struct ConfigFinderFields {
    Asset<SettingsConfig> _settingsConfig;
    Asset<GameConfig> _gameConfig;
    Asset<AnalyticsConfig> _analyticsConfig;
    Asset<GraphicsConfig> _defaultGraphicsConfig;
    Asset<CameraConfig> _cameraConfig;
    Asset<PlayerConfig> _playerConfig;
    Asset<LevelsConfig> _levelsConfig;
    // Same type as `_levelsConfig`, so the compiler would not notice the two being swapped in a
    // positional initialiser.
    Asset<LevelsConfig> _levelsTestConfig;
    Asset<StoreConfig> _storeConfig;
    Asset<PrefabsConfig> _prefabsConfig;
    Asset<UIColorConfig> _uiColorConfig;
    Asset<SoundConfig> _soundConfig;
    Asset<FlagsConfig> _flagsConfig;
    Asset<ClanConfig> _clanConfig;
    Asset<ClanBadgesConfig> _clanBadgesConfig;
    Asset<PinatasConfig> _pinatasConfig;
    Asset<EconomyConfig> _economyConfig;
    Asset<LocalHalvexTitleData> _localHalvexTitleData;
};

/// The way to every other configuration asset: `ConfigFinder::Instance()->GameConfig()->Gravity`.
class ConfigFinder : public SingletonAsset<ConfigFinder>, private ConfigFinderFields {
public:
    explicit ConfigFinder(ConfigFinderFields assets) : ConfigFinderFields(std::move(assets)) {}

    const auto& SettingsConfig() const { return _settingsConfig; }
    const auto& GameConfig() const { return _gameConfig; }
    const auto& AnalyticsConfig() const { return _analyticsConfig; }
    const auto& DefaultGraphicsConfig() const { return _defaultGraphicsConfig; }
    const auto& CameraConfig() const { return _cameraConfig; }
    const auto& PlayerConfig() const { return _playerConfig; }
    const auto& LevelsConfig() const { return _levelsConfig; }
    const auto& LevelsTestConfig() const { return _levelsTestConfig; }
    const auto& StoreConfig() const { return _storeConfig; }
    const auto& PrefabsConfig() const { return _prefabsConfig; }
    const auto& UIColorConfig() const { return _uiColorConfig; }
    const auto& SoundConfig() const { return _soundConfig; }
    const auto& FlagsConfig() const { return _flagsConfig; }
    const auto& ClanConfig() const { return _clanConfig; }
    const auto& ClanBadgesConfig() const { return _clanBadgesConfig; }
    const auto& PinatasConfig() const { return _pinatasConfig; }
    const auto& EconomyConfig() const { return _economyConfig; }
    const auto& LocalHalvexTitleData() const { return _localHalvexTitleData; }
};

}  // namespace Halvex
