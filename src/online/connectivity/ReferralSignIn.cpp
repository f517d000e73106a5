/*
 * Builds the player's identity for the referral service and offers it to the current user; a
 * conflict leads to a second request that switches users with the same identity. Both requests
 * answer through callbacks bound to the owner.
 */
#include "online/connectivity/ReferralSignIn.h"

#include "hosted/HostedSettings.h"
#include "hosted/StableHash.h"
#include "hosted/referrals/ReferralClient.h"
#include "online/Hosted.h"
#include "online/player/ClientPlayerInfo.h"

namespace Halvex {
namespace {

ReferralIdentity IdentityOf(const std::string& masterPlayerID) {
    // The same salt and player id give the same token each time, which lets SwitchUser present
    // what AddIdentity presented. Salt "s" and player "P1" hash the text "s-P1". The signed cast
    // means the decimal text can begin with a minus.
    const auto token = static_cast<int32_t>(StableHash(Hosted().Settings().ReferralSalt + "-" + masterPlayerID));
    return {std::string(ReferralIdentity::GameProvider), masterPlayerID, std::to_string(token)};
}

void LogFailure(const BackendError& error) {
    Log::Error("Could not sign in to the referral service, code: {}, message: {}", EnumName(error.Code), error.Message);
}

}  // namespace

void SignInToReferralService(Owner& owner) {
    const std::string playerID = ClientPlayerInfo::MasterPlayerID();
    // The id is captured by copy because the callbacks can run after this function has returned.
    const auto onAdded = [playerID] {
        Log::Filtered(NetworkLog, "Added the player's identity to the referral service");
        Log::Info("Signed in to the referral service as {}", playerID);
    };
    const auto onConflict = [&owner, playerID] {
        Log::Info("The identity belongs to another user of the referral service, switching to that user");
        const auto onSwitched = [playerID] { Log::Info("Switched to the referral service's user for {}", playerID); };
        Hosted().Referrals().SwitchUser(IdentityOf(playerID), {&owner, onSwitched}, {&owner, &LogFailure});
    };
    Log::Filtered(NetworkLog, "ReferralRequest: AddIdentity");
    Hosted().Referrals().AddIdentity(IdentityOf(playerID), {&owner, onAdded}, {&owner, onConflict},
                                     {&owner, &LogFailure});
}

}  // namespace Halvex
