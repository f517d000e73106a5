#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "hosted/backend/BackendError.h"
#include "shared/api/ReferralApi.h"

namespace Halvex {

/// The service that makes invite links and knows who came through whose.
class ReferralClient {
public:
    using LinkParameters = std::map<std::string, std::string>;
    using Users = Action<const std::vector<ReferralUser>&>;
    using Failure = Action<const BackendError&>;

    virtual ~ReferralClient() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void RegisterFacebookChannel() = 0;

    /// This install's user, who has no identities until one is added. None before the service is initialised.
    virtual std::optional<ReferralUser> CurrentUser() const = 0;
    /// A conflict means that another user has the identity.
    virtual void AddIdentity(ReferralIdentity identity, Action<> onAdded, Action<> onConflict, Failure onFailure) = 0;
    virtual void SwitchUser(ReferralIdentity identity, Action<> onSwitched, Failure onFailure) = 0;

    virtual void SendInvite(std::string channel, LinkParameters parameters, Action<> onSent, Action<> onCancelled,
                            Failure onFailure) = 0;
    /// As when the player taps an invite link. Its parameters reach the listener once the service can be asked.
    virtual void OpenLink(std::string url) = 0;
    /// Replaces the listener before it.
    virtual void SetLinkListener(Action<const LinkParameters&> listener) = 0;

    virtual void GetReferredUsers(Users onSuccess, Failure onFailure) = 0;
    virtual void GetReferrers(Users onSuccess, Failure onFailure) = 0;

    /// Carries a new invite's link to whatever shares it.
    Event<const std::string&> OnShareLink;
};

}  // namespace Halvex
