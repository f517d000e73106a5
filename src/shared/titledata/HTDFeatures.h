/*
 * Groups the remote feature switches into nested records under one root, which HalvexTitleData
 * carries as its Features. The records decide almost nothing themselves: code that offers a
 * feature reads the switch first, as ChatInputArea does before it shows a button. The member
 * initialisers are the values of a freshly made record, and each record names its fields again for
 * JSON, so a new field has to be added in both places.
 */
#pragma once

#include <set>
#include <string>

#include "base/JsonRecord.h"

namespace Halvex::inline ClientServerShared {

/// Whether a feature is there, and where its tab stands.
struct TDFeatureState {
    // The enumerators are listed again in HALVEX_ENUM_NAMES below, so a rename has to be made in
    // both places with the same spelling.
    enum class FeatureState { Live, UnlocksAtLevel, ComingSoon, Disabled, NotImplimented };

    // False for UnlocksAtLevel whatever UnlockLevel holds. A caller that wants to let in players
    // of a high enough level must compare the level itself.
    bool IsLive() const { return State == FeatureState::Live; }

    FeatureState State = FeatureState::NotImplimented;
    int UnlockLevel = 0;
    bool ShowInTabMenu = false;
    int OrderInTabMenu = 0;
    HALVEX_JSON_FIELDS(State, UnlockLevel, ShowInTabMenu, OrderInTabMenu)
};
HALVEX_ENUM_NAMES(TDFeatureState::FeatureState, Live, UnlocksAtLevel, ComingSoon, Disabled, NotImplimented)

/// How eagerly the game signs in to one of the device's own accounts.
struct TDNativeFeatureState {
    enum class SignInState { AttemptSignIn, UserSignIn, ConnectOnly, Disabled };

    // Unlike TDFeatureState, which starts as NotImplimented, a fresh record here is not switched
    // off: the state must be set to Disabled for that.
    SignInState State = SignInState::UserSignIn;
    HALVEX_JSON_FIELDS(State)
};
HALVEX_ENUM_NAMES(TDNativeFeatureState::SignInState, AttemptSignIn, UserSignIn, ConnectOnly, Disabled)

struct TDMajorFeatures {
    TDFeatureState Play;
    TDFeatureState Equipment;
    TDFeatureState Store;
    TDFeatureState Social;
    TDFeatureState Events;
    TDFeatureState Settings;
    HALVEX_JSON_FIELDS(Play, Equipment, Store, Social, Events, Settings)
};

struct TDLoginFeatures {
    TDNativeFeatureState GameCenterSocialLogin;
    TDNativeFeatureState GooglePlaySocialLogin;
    TDNativeFeatureState FacebookSocialLogin;
    HALVEX_JSON_FIELDS(GameCenterSocialLogin, GooglePlaySocialLogin, FacebookSocialLogin)
};

struct HTDMiscFeatures {
    bool DevMessages = false;
    /// Shows the home screen's button; `HTDFeatures::DailyRewardsEnabled` runs the feature.
    bool DailyRewards = false;
    HALVEX_JSON_FIELDS(DevMessages, DailyRewards)
};

struct HTDProfileFeatures {
    // The one boolean switch in these records that starts as true.
    bool UseProfiles = true;
    bool AllowNameChange = false;
    HALVEX_JSON_FIELDS(UseProfiles, AllowNameChange)
};

struct HTDSocialFeatures {
    bool UseOnlySupportedCountries = false;
    // As sets, both country lists drop duplicates and lose the order in which they were written.
    // Both start empty.
    std::set<std::string> SocialSupportedCountries;
    std::set<std::string> SocialExcludedCountries;
    TDFeatureState Clans;
    TDFeatureState Friends;
    HALVEX_JSON_FIELDS(UseOnlySupportedCountries, SocialSupportedCountries, SocialExcludedCountries, Clans, Friends)
};

struct HTDEconomyFeatures {
    bool HasHardCurrency = false;
    bool HasSoftCurrency = false;
    HALVEX_JSON_FIELDS(HasHardCurrency, HasSoftCurrency)
};

struct HTDClanFeatures {
    bool AllowClanCreation = false;
    bool AllowJoinClans = false;
    HALVEX_JSON_FIELDS(AllowClanCreation, AllowJoinClans)
};

struct HTDMessagingFeatures {
    // While this is false, ChatInputArea::ShowMessageButton returns early, and the button stays
    // hidden as Init left it. AllowEmotes does the same for the emote button.
    bool AllowTextMessaging = false;
    bool AllowEmotes = false;
    HALVEX_JSON_FIELDS(AllowTextMessaging, AllowEmotes)
};

struct HTDMultiplayerFeatures {
    // Read by ChatInputArea::ShowBattleButton before it shows the battle button.
    bool AllowPVP = false;
    HALVEX_JSON_FIELDS(AllowPVP)
};

/// The title data's switches. Whatever a document leaves out is off.
struct HTDFeatures {
    bool DailyRewardsEnabled = false;
    TDMajorFeatures MajorFeatures;
    TDLoginFeatures LoginFeatures;
    HTDMiscFeatures MiscFeatures;
    HTDProfileFeatures ProfileFeatures;
    HTDSocialFeatures SocialFeatures;
    HTDEconomyFeatures EconomyFeatures;
    HTDClanFeatures ClanFeatures;
    HTDMessagingFeatures MessagingFeatures;
    HTDMultiplayerFeatures MultiplayerFeatures;
    HALVEX_JSON_FIELDS(DailyRewardsEnabled, MajorFeatures, LoginFeatures, MiscFeatures, ProfileFeatures, SocialFeatures,
                       EconomyFeatures, ClanFeatures, MessagingFeatures, MultiplayerFeatures)
};

}  // namespace Halvex::inline ClientServerShared
