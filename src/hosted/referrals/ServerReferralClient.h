#pragma once

#include "hosted/backend/ServerConnection.h"
#include "hosted/referrals/ReferralClient.h"

namespace Halvex {

/// Referrals through halvex-server. It needs no setting up, and shares a link in the same way on every channel, which
/// the player cannot cancel.
class ServerReferralClient final : public ReferralClient, public Owner {
public:
    ServerReferralClient(ServerConnection& server, std::string installId);

    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    void RegisterFacebookChannel() override {}

    std::optional<ReferralUser> CurrentUser() const override;
    void AddIdentity(ReferralIdentity identity, Action<> onAdded, Action<> onConflict, Failure onFailure) override;
    void SwitchUser(ReferralIdentity identity, Action<> onSwitched, Failure onFailure) override;

    void SendInvite(std::string channel, LinkParameters parameters, Action<> onSent, Action<> onCancelled,
                    Failure onFailure) override;
    void OpenLink(std::string url) override { _linkToOpen = std::move(url); }
    void SetLinkListener(Action<const LinkParameters&> listener) override { _listener = std::move(listener); }

    void GetReferredUsers(Users onSuccess, Failure onFailure) override;
    void GetReferrers(Users onSuccess, Failure onFailure) override;

private:
    Action<const ReferralUser&> BecomeUser(Action<> then);
    Action<const Api::ReferralUsers&> PassUsers(Users onSuccess);
    void OpenWaitingLink();

    ServerConnection& _server;
    std::string _installId;
    ReferralUser _user;
    /// The player whose identity `_user` has: after an account is deleted or recovered, the install is anonymous again.
    EntityKey _identified;
    std::string _linkToOpen;
    Action<const LinkParameters&> _listener;
};

}  // namespace Halvex
