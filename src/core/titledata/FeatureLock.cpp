/*
 * Fills the switch board from the shipped config and then applies the rule that ties the social
 * switches to the login.
 */
#include "core/titledata/FeatureLock.h"

#include "base/Log.h"

namespace Halvex {

void FeatureLock::SetLocalFeatureLocks(const LocalFeatureLocksConfig& config) {
    SoftCurrency = config.SoftCurrency;
    HardCurrency = config.HardCurrency;
    PlayerLogin = config.PlayerLogin;
    SocialFeatures = config.SocialFeatures;
    Friends = config.Friends;
    Clans = config.Clans;
    Store = config.Store;
    Events = config.Events;
    GDPRButton = config.GDPRButton;
    // This comes after the copies, which would otherwise put back switches that the rule turns
    // off.
    SetConditionalLocks();
}

void FeatureLock::SetRemoteFeatureLocks(const HalvexTitleData* titleData) {
    if (!titleData) Log::Error("NULL data passed into SetRemoteFeatureLocks");
    SetConditionalLocks();
}

void FeatureLock::SetConditionalLocks() {
    // It only turns switches off. With PlayerLogin false and Friends true, Friends ends up false,
    // and a later login does not bring it back without a new copy from the config.
    if (!PlayerLogin || !SocialFeatures) SocialFeatures = Friends = Clans = false;
}

}  // namespace Halvex
