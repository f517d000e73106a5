/*
 * Stores which Facebook or Google identity belongs to which player and can look that up from
 * either side. Link guards the rule of one identity of each provider to one account, and Unlink
 * removes the caller's.
 */
#include "server/account/IdentityLinks.h"

namespace Halvex::Server::IdentityLinks {
namespace {

/// The code on which the game offers to recover the identity's account. It is another for each provider.
BackendErrorCode TakenCode(IdentityProvider provider) {
    return provider == IdentityProvider::Facebook ? BackendErrorCode::LinkedAccountAlreadyClaimed
                                                  : BackendErrorCode::AccountAlreadyLinked;
}

}  // namespace

std::optional<LinkedIdentity> Of(Call& call, const std::string& masterId, IdentityProvider provider) {
    const auto row = call.Db.First("SELECT user_id, name FROM linked_identities WHERE player = ? AND provider = ?",
                                   {masterId, EnumName(provider)});
    return row ? std::optional(LinkedIdentity{row->Text(0), row->Text(1)}) : std::nullopt;
}

std::optional<LinkedIdentity> OfCaller(Call& call, IdentityProvider provider) {
    return Of(call, call.Caller.MasterId, provider);
}

std::optional<std::string> OwnerOf(Call& call, IdentityProvider provider, const LinkedIdentity& identity) {
    return call.Db.Text("SELECT player FROM linked_identities WHERE provider = ? AND user_id = ?",
                        {EnumName(provider), identity.UserId});
}

void Link(Call& call, IdentityProvider provider, const LinkedIdentity& identity, bool force) {
    const std::optional<std::string> owner = OwnerOf(call, provider, identity);
    // Linking the same identity again succeeds without a write, forced or not, so a repeated
    // request does no harm. The stored name stays as it was.
    if (owner == call.Caller.MasterId) return;

    // Two different conflicts are checked: the identity may have another owner, or the caller may
    // hold another identity of the provider. The first is answered with the provider's own code.
    Require(force || !owner, TakenCode(provider), "That identity belongs to another account.");
    Require(force || !OfCaller(call, provider), BackendErrorCode::AccountAlreadyLinked,
            "This account has another identity of that provider.");
    // A forced link relies on REPLACE deleting the rows that clash on a unique key. If A holds g1
    // and forces g2, which B holds, both old rows have to go.
    call.Db.Run("REPLACE INTO linked_identities VALUES (?, ?, ?, ?)",
                {EnumName(provider), identity.UserId, identity.Name, call.Caller.MasterId});
}

void Unlink(Call& call, IdentityProvider provider) {
    const bool wasLinked = call.Db.Run("DELETE FROM linked_identities WHERE player = ? AND provider = ?",
                                       {call.Caller.MasterId, EnumName(provider)});
    // The delete doubles as the lookup: when no row matched, there was nothing to unlink.
    Require(wasLinked, BackendErrorCode::NothingLinked, "This account has no identity of that provider.");
}

}  // namespace Halvex::Server::IdentityLinks
