/*
 * Makes and opens invite links, and records who referred whom. An invite is stored under a new
 * code that ends its link; opening the link finds the invite by that code, notes the referral and
 * hands back the inviter's parameters. The last two queries read those referrals from either end.
 * Apart from this, a player's referral identity is tied to one install and one access token, both
 * kept as hashes.
 */
#include "server/core/Router.h"
#include "server/core/Secrets.h"
#include "shared/api/ReferralApi.h"

namespace Halvex::Server {
namespace {

using enum BackendErrorCode;
using Parameters = std::map<std::string, std::string>;

constexpr std::string_view InvitePath = "/invite/";
constexpr int MaxChannelLength = 32;
constexpr size_t MaxParameterBytes = 1024;

// The user id is the start of the master id's hash, so it is the same every time without being
// stored. The master id itself is added only for a player who has registered an identity.
ReferralUser UserOf(Call& call, const std::string& masterId) {
    ReferralUser user{HashOf(masterId).substr(0, IdDigits)};
    if (call.Db.Any("SELECT 1 FROM referral_identities WHERE player = ?", {masterId})) {
        user.Identities.emplace(ReferralIdentity::GameProvider, masterId);
    }
    return user;
}

Api::ReferralUsers UsersOf(Call& call, const std::vector<std::string>& masterIds) {
    Api::ReferralUsers answer;
    for (const std::string& masterId : masterIds) answer.Users.push_back(UserOf(call, masterId));
    return answer;
}

// Callers run this first, and can then use the caller's own id in their queries in place of the
// one in the request.
void RequireOwn(const Call& call, const ReferralIdentity& identity) {
    Require(identity.ProviderId == ReferralIdentity::GameProvider && identity.UserId == call.Caller.MasterId,
            NotAllowed, "That identity is not the caller's.");
}

ReferralUser AddReferralIdentity(Call& call, const Api::AddReferralIdentity& request) {
    RequireOwn(call, request.Identity);
    const std::string install = HashOf(request.InstallId);
    const auto holder =
        call.Db.Text("SELECT install_hash FROM referral_identities WHERE player = ?", {call.Caller.MasterId});
    // The first install to register holds the identity. It may register again, which replaces the
    // token's hash, but another install has to go through SwitchReferralUser and show the token.
    Require(!holder || holder == install, IdentityConflict, "Another install has that identity.");
    call.Db.Run("REPLACE INTO referral_identities VALUES (?, ?, ?)",
                {call.Caller.MasterId, install, HashOf(request.Identity.AccessToken)});
    return UserOf(call, call.Caller.MasterId);
}

ReferralUser SwitchReferralUser(Call& call, const Api::SwitchReferralUser& request) {
    RequireOwn(call, request.Identity);
    // The update is itself the check: it changes a row only if the token's hash is the stored one.
    // A player who never registered matches no row either, and gets the same refusal as one with a
    // wrong token.
    const bool switched =
        call.Db.Run("UPDATE referral_identities SET install_hash = ? WHERE player = ? AND token_hash = ?",
                    {HashOf(request.InstallId), call.Caller.MasterId, HashOf(request.Identity.AccessToken)});
    Require(switched, InvalidToken, "No user has that identity and token.");
    return UserOf(call, call.Caller.MasterId);
}

Api::Invite CreateInvite(Call& call, const Api::CreateInvite& request) {
    const std::string parameters = ToJson(request.Parameters).Compact();
    const auto inviter = request.Parameters.find(InviteKeys::PlayerId);
    // The parameters may leave the inviter out, but if they name one, it must be the caller.
    Require(inviter == request.Parameters.end() || inviter->second == call.Caller.MasterId, NotAllowed,
            "Players invite in their own name alone.");
    RequireLength("channel", request.Channel, 1, MaxChannelLength);
    // The limit is on the JSON text that is stored, so keys and punctuation count as well as
    // values.
    RequireAtMost("bytes of parameters", parameters.size(), MaxParameterBytes);

    const std::string code = NewId();
    call.Db.Run("INSERT INTO invites VALUES (?, ?, ?, ?)", {code, call.Caller.MasterId, request.Channel, parameters});
    return {fmt::format("{}{}{}", call.Site.Url, InvitePath, code), request.Parameters};
}

// Only the code counts, so a link outlives a change of the server's port.
Api::Invite OpenInvite(Call& call, const Api::OpenInvite& request) {
    // A link that ends in /invite/ab12 gives ab12. Without any slash, rfind gives npos, adding one
    // wraps it to zero, and the whole text is taken as the code.
    const std::string code = request.Url.substr(request.Url.rfind('/') + 1);
    const auto invite = call.Db.First("SELECT player, parameters FROM invites WHERE code = ?", {code});
    Require(invite.has_value(), NotFound, "There is no such invite.");

    const std::string& caller = call.Caller.MasterId;
    const bool ownLink = invite->Text(0) == caller;
    // This must be read before the insert below, which would otherwise make it false for everyone.
    // It is true only while nobody is recorded as having referred the caller, so opening a second
    // player's link gives false.
    const bool first = !ownLink && !call.Db.Any("SELECT 1 FROM referrals WHERE referred = ?", {caller});
    // Players who open their own link get its parameters back, but are not recorded as their own
    // referrers.
    if (!ownLink) {
        call.Db.Run("INSERT OR IGNORE INTO referrals (referrer, referred) VALUES (?, ?)", {invite->Text(0), caller});
    }

    Api::Invite opened{request.Url, ParseRecord<Parameters>(invite->Text(1))};
    // Set after the stored parameters are read, so it overrides any value that the inviter gave
    // under this key.
    opened.Parameters[InviteKeys::FirstMatch] = first ? "true" : "false";
    return opened;
}

Api::ReferralUsers GetReferredUsers(Call& call, const Api::GetReferredUsers&) {
    return UsersOf(call, call.Db.Texts("SELECT referred FROM referrals WHERE referrer = ? ORDER BY rowid",
                                       {call.Caller.MasterId}));
}

Api::ReferralUsers GetReferrers(Call& call, const Api::GetReferrers&) {
    return UsersOf(call, call.Db.Texts("SELECT referrer FROM referrals WHERE referred = ? ORDER BY rowid",
                                       {call.Caller.MasterId}));
}

}  // namespace

void AddReferralOperations(Router& router) {
    router.Add(AddReferralIdentity, SwitchReferralUser, CreateInvite, OpenInvite, GetReferredUsers, GetReferrers);
}

}  // namespace Halvex::Server
