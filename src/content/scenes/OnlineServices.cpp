/*
 * Adds the analytics services and the online services, each group to a single object that the
 * loading scene supplies. Parts that another component is wired to are added to that same object,
 * either inside the wiring expression or straight after it. The entry flag governs one component,
 * and the rest are present in both cases.
 */
#include "content/scenes/OnlineServices.h"

#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsPlatformBackend.h"
#include "core/analytics/AnalyticsPlatformStream.h"
#include "core/analytics/AnalyticsPlatformTracker.h"
#include "core/analytics/AnalyticsService.h"
#include "core/analytics/AnalyticsValueStore.h"
#include "core/analytics/TimeTracker.h"
#include "core/config/ConfigFinder.h"
#include "engine/scene/SceneObject.h"
#include "online/account/ProfileService.h"
#include "online/connectivity/NetworkService.h"
#include "online/connectivity/OnlineEntry.h"
#include "online/multiplayer/MultiplayerService.h"
#include "online/signin/AppleManager.h"
#include "online/signin/FacebookManager.h"
#include "online/signin/GoogleManager.h"
#include "social/clans/ClansService.h"
#include "social/messaging/MessagingService.h"
#include "social/messaging/SeenService.h"
#include "social/profiles/ProfileCache.h"
#include "social/referrals/ReferralManager.h"

namespace Halvex {

void AddAnalyticsServices(SceneObject& object) {
    object.Add<TimeTracker>();
    object.Add<AnalyticsValueStore>();
    // A braced list is evaluated from left to right, so the platforms are created in the order
    // written, stream, backend, tracker, and all before Analytics itself.
    object.Add<Analytics>({._analyticsConfig = ConfigFinder::Instance()->AnalyticsConfig(),
                           ._platforms = {object.Add<AnalyticsPlatformStream>(), object.Add<AnalyticsPlatformBackend>(),
                                          object.Add<AnalyticsPlatformTracker>()}});
    object.Add<AnalyticsService>();
}

void AddOnlineServices(SceneObject& object, bool withEntry) {
    object.Add<NetworkService>();
    object.Add<MultiplayerService>();
    // Without the entry the other services are still added, so code that looks them up finds them
    // offline too.
    if (withEntry) object.Add<OnlineEntry>();

    // The profile service comes first, and its cache, referral and sign-in helpers are then made
    // beside it and stored in its wiring.
    auto& account = object.Add<ProfileService>().Wiring();
    account._profileCache = object.Add<ProfileCache>();
    account._referalManager = object.Add<ReferralManager>();
    account._facebookManager = object.Add<FacebookManager>();
    account._appleManager = object.Add<AppleManager>();
    account._googleManager = object.Add<GoogleManager>();

    object.Add<ClansService>();
    object.Add<MessagingService>();
    object.Add<SeenService>();
}

}  // namespace Halvex
