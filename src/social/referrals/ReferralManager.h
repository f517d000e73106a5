#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "online/backend/HalvexError.h"
#include "social/profiles/HalvexProfile.h"

namespace Halvex {

/// Sends invite links, acts on the link that brought this player here, and tells which friends came through theirs.
class ReferralManager : public Component {
public:
    enum class InviteType { whatsapp, facebook, messenger, sms, vk, twitter, instagram, email };

    void ListenForReferrals();
    /// Only logs who referred this player.
    Routine CheckForReferral();
    /// Marks the friends whom this player referred. It completes after an error too.
    void CheckForReferredUsers(Action<> onComplete);

    void GenerateInviteLink(InviteType type, bool isClanInvite);
    /// `onSuccess` receives the hard currency awarded, which the caller is to show.
    void ClaimReferalReward(const SharedProfile& profile, Action<int> onSuccess, Action<const HalvexError&> onFailure);

    void RewardPlayer() const { Tell("welcome", "referal-reward-player"); }
    void OnInviteSent() const { Tell("invite-sent", "referral-sent"); }
    void OnInviteCancelled() const { Tell("oops", "referral-cancelled"); }
    void OnInviteError() const { Tell("oops", "referral-error-invite"); }
    void OnClanInviteSent() const { Tell("invite-sent", "clan-invite"); }
    void OnClanInviteCancelled() const { Tell("oops", "clan-invite-cancelled"); }
    void OnClanInviteError() const { Tell("oops", "clan-invite-error"); }

private:
    void OnStart() override;

    void OnReferralData(const std::map<std::string, std::string>& parameters);
    Routine AddRefereeAsFriend(std::string playerID);
    Routine JoinClanAfterInvite(std::string clanID);
    Routine CreateLink(InviteType type, bool isClanInvite);
    void SendInvite(InviteType type, bool isClanInvite);

    static void Tell(std::string_view titleTerm, std::string_view bodyTerm);
};
HALVEX_ENUM_NAMES(ReferralManager::InviteType, whatsapp, facebook, messenger, sms, vk, twitter, instagram, email)

}  // namespace Halvex
