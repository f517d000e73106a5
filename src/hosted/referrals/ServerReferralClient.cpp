/*
 * Sends each referral operation to the server as an Api request and fits the answer to the
 * caller's callbacks. Adding an identity and switching users share one handler, which stores the
 * returned user together with the player logged in at that moment; the stored user counts only
 * while that player is the one logged in. A tapped link waits in a member until a frame finds both
 * a listener and a login.
 */
#include "hosted/referrals/ServerReferralClient.h"

namespace Halvex {

ServerReferralClient::ServerReferralClient(ServerConnection& server, std::string installId)
    : _server(server), _installId(std::move(installId)) {
    server.OnFrame.Subscribe(this, &ServerReferralClient::OpenWaitingLink);
}

// Logged out, or logged in as another player than the recorded one, this gives a user with nothing
// but the install's id. The stored user is not erased then, only passed over.
std::optional<ReferralUser> ServerReferralClient::CurrentUser() const {
    return _server.IsLoggedIn() && _identified == _server.Entity() ? _user : ReferralUser{.Id = _installId};
}

void ServerReferralClient::AddIdentity(ReferralIdentity identity, Action<> onAdded, Action<> onConflict,
                                       Failure onFailure) {
    const auto onRefused = [onConflict, onFailure](const BackendError& error) {
        if (error.Code == BackendErrorCode::IdentityConflict) return onConflict();
        onFailure(error);
    };
    _server.Send(Api::AddReferralIdentity{_installId, std::move(identity)}, BecomeUser(std::move(onAdded)),
                 {this, onRefused});
}

void ServerReferralClient::SwitchUser(ReferralIdentity identity, Action<> onSwitched, Failure onFailure) {
    _server.Send(Api::SwitchReferralUser{_installId, std::move(identity)}, BecomeUser(std::move(onSwitched)),
                 std::move(onFailure));
}

void ServerReferralClient::SendInvite(std::string channel, LinkParameters parameters, Action<> onSent,
                                      Action<> /*onCancelled*/, Failure onFailure) {
    // `onSent` means that the link was handed to the listeners of `OnShareLink`, which run first.
    const auto share = [this, onSent](const Api::Invite& invite) {
        OnShareLink.Raise(invite.Url);
        onSent();
    };
    _server.Send(Api::CreateInvite{std::move(channel), std::move(parameters)}, {this, share}, std::move(onFailure));
}

void ServerReferralClient::GetReferredUsers(Users onSuccess, Failure onFailure) {
    _server.Send(Api::GetReferredUsers{}, PassUsers(std::move(onSuccess)), std::move(onFailure));
}

void ServerReferralClient::GetReferrers(Users onSuccess, Failure onFailure) {
    _server.Send(Api::GetReferrers{}, PassUsers(std::move(onSuccess)), std::move(onFailure));
}

// The user is stored before `then` runs, so that the callback already sees it through
// `CurrentUser`. The player is read when the answer arrives, not when the request is sent.
Action<const ReferralUser&> ServerReferralClient::BecomeUser(Action<> then) {
    return {this, [this, then](const ReferralUser& user) {
                _user = user;
                _identified = _server.Entity();
                then();
            }};
}

Action<const Api::ReferralUsers&> ServerReferralClient::PassUsers(Users onSuccess) {
    return {this, [onSuccess](const Api::ReferralUsers& answer) { onSuccess(answer.Users); }};
}

// Taking the link out while sending keeps the next frame from sending it again. A failure is only
// logged, and the link is not tried a second time.
void ServerReferralClient::OpenWaitingLink() {
    if (_linkToOpen.empty() || !_listener || !_server.IsLoggedIn()) return;
    _server.Send(
        Api::OpenInvite{std::exchange(_linkToOpen, {})},
        {this, [this](const Api::Invite& invite) { _listener(invite.Parameters); }},
        {this, [](const BackendError& error) { Log::Error("Could not open the invite link: {}", error.Report()); }});
}

}  // namespace Halvex
