/*
 * Declares the shipped defaults and the board that the game fills from them. A board starts with
 * its switches off, and SetLocalFeatureLocks copies the config's values in and then applies the
 * dependency between them.
 */
#pragma once

#include <string_view>

namespace Halvex {

// The declaration has to sit in the same inline namespace as the definition, or it would name a
// second type. A pointer is all that is needed here, so the full header is not included.
inline namespace ClientServerShared {
struct HalvexTitleData;
}

/// The feature switches that ship with the game.
struct LocalFeatureLocksConfig {
    bool SoftCurrency = true;
    bool HardCurrency = false;
    bool Store = false;
    bool Events = false;
    bool PlayerLogin = false;
    bool SocialFeatures = false;
    bool Friends = false;
    bool Clans = false;
    bool Multiplayer = false;
    bool GDPRButton = false;
    bool Hats = true;
    bool Outfits = true;
    bool TestApp = false;
    bool SecretTestApp = true;
};

/// A local switch board, on which the social switches depend on the login.
struct FeatureLock {
    static constexpr std::string_view SocialFeaturesKey = "ks_social_features";
    static constexpr std::string_view FriendsKey = "ks_friends";
    static constexpr std::string_view ClansKey = "ks_clans";
    static constexpr std::string_view StoreKey = "ks_store";
    static constexpr std::string_view EventsKey = "ks_events";

    void SetLocalFeatureLocks(const LocalFeatureLocksConfig& config);
    void SetRemoteFeatureLocks(const HalvexTitleData* titleData);
    void SetConditionalLocks();

    // These start off, unlike some of the config's defaults, so a board that has not been filled
    // yet offers nothing.
    bool SoftCurrency = false;
    bool HardCurrency = false;
    bool PlayerLogin = false;
    bool SocialFeatures = false;
    bool Friends = false;
    bool Clans = false;
    bool Store = false;
    bool Events = false;
    bool GDPRButton = false;
};

}  // namespace Halvex
