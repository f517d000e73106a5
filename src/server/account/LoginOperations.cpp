/*
 * Logs players in by device, Facebook or Google, and links or unlinks those credentials. Each
 * login finds the credential's owner and passes it to LogIn, which sets the caller, creating a
 * player if allowed, and issues a ticket. Whatever follows in the same request, such as linking
 * the credential, therefore acts for the new caller. The link and unlink operations work on the
 * caller that the request came with.
 */
#include "server/account/IdentityLinks.h"
#include "server/account/PlayerRecords.h"
#include "server/account/Players.h"
#include "server/account/Tickets.h"
#include "server/core/Router.h"
#include "server/core/Secrets.h"
#include "server/standins/TestIdentities.h"
#include "shared/api/AccountApi.h"

namespace Halvex::Server {
namespace {

using enum BackendErrorCode;
using enum IdentityProvider;

constexpr int MaxDeviceIdLength = 128;

std::string DeviceHash(std::string_view deviceId) {
    RequireLength("device id", deviceId, 1, MaxDeviceIdLength);
    // The devices table is keyed by this hash, so the id itself is not stored there.
    return HashOf(deviceId);
}

std::optional<std::string> OwnerOfDevice(Call& call, std::string_view hash) {
    return call.Db.Text("SELECT player FROM devices WHERE hash = ?", {hash});
}

void GiveDeviceToCaller(Call& call, std::string_view hash) {
    // Takes the device from any earlier owner and renews its last use, by which DeviceInUse sorts.
    call.Db.Run("REPLACE INTO devices VALUES (?, ?, ?)", {hash, call.Caller.MasterId, call.Now});
}

/// Makes `owner` the caller, or a new player when there is no owner.
Api::Login LogIn(Call& call, const std::optional<std::string>& owner, bool mayCreate) {
    Require(owner || mayCreate, AccountNotFound, "There is no account for that login.");
    // The caller has to be set before the update and the ticket below, which both act on it.
    call.Caller = owner ? Players::Get(call, *owner) : Players::Create(call);
    call.Db.Run("UPDATE players SET last_login = ? WHERE id = ?", {call.Now, call.Caller.MasterId});
    // The last value tells the game that the account was created by this very login.
    return {Tickets::Issue(call), call.Caller.MasterId, call.Caller.TitleId, !owner};
}

Api::Login LogInWithIdentity(Call& call, IdentityProvider provider, std::string_view token, bool mayCreate) {
    const LinkedIdentity identity = TestIdentities::Verify(call, provider, token);
    Api::Login login = LogIn(call, IdentityLinks::OwnerOf(call, provider, identity), mayCreate);
    // Must follow LogIn, since Link works on the caller. For an identity with an owner it returns
    // at once; for a new player it stores the link, and being unforced it has no conflict to meet.
    IdentityLinks::Link(call, provider, identity, false);
    return login;
}

Api::Login LoginWithDevice(Call& call, const Api::LoginWithDevice& request) {
    // Set before LogIn, because the ticket is issued from the call. It also lets the lines below
    // reuse the hash.
    call.CallerDevice = DeviceHash(request.DeviceId);
    Api::Login login = LogIn(call, OwnerOfDevice(call, call.CallerDevice), request.CreateAccount);
    // Links the device to a player who was just created, and for a known one only renews the last
    // use.
    GiveDeviceToCaller(call, call.CallerDevice);
    login.Info = PlayerRecords::Combined(call, request.Info);
    return login;
}

Api::Login LoginWithFacebook(Call& call, const Api::LoginWithFacebook& request) {
    return LogInWithIdentity(call, Facebook, request.AccessToken, request.CreateAccount);
}

Api::Login LoginWithGoogle(Call& call, const Api::LoginWithGoogle& request) {
    Require(request.TitleId == BackendTitleId, InvalidParams, "This server hosts no such title.");
    return LogInWithIdentity(call, Google, request.ServerAuthCode, request.CreateAccount);
}

Api::Done LinkDevice(Call& call, const Api::LinkDevice& request) {
    const std::string hash = DeviceHash(request.DeviceId);
    const std::optional<std::string> owner = OwnerOfDevice(call, hash);
    // Linking one's own device again is fine. If A owns the device, B is refused unless the
    // request is forced, and then A loses it.
    Require(request.Force || !owner || owner == call.Caller.MasterId, LinkedAccountAlreadyClaimed,
            "That device belongs to another account.");
    GiveDeviceToCaller(call, hash);
    return {};
}

Api::Done LinkFacebook(Call& call, const Api::LinkFacebook& request) {
    IdentityLinks::Link(call, Facebook, TestIdentities::Verify(call, Facebook, request.AccessToken), request.Force);
    return {};
}

Api::Done LinkGoogle(Call& call, const Api::LinkGoogle& request) {
    IdentityLinks::Link(call, Google, TestIdentities::Verify(call, Google, request.ServerAuthCode), request.Force);
    return {};
}

/// A ticket from Facebook or Google names no device, but the game asks for one only after its device login.
std::string DeviceInUse(Call& call) {
    if (!call.CallerDevice.empty()) return call.CallerDevice;
    const auto latest = call.Db.Text("SELECT hash FROM devices WHERE player = ? ORDER BY last_used DESC LIMIT 1",
                                     {call.Caller.MasterId});
    return latest.value_or("");
}

Api::Done UnlinkDevice(Call& call, const Api::UnlinkDevice& request) {
    // An empty id stands for the device in use; one that is given is hashed as at login, or it
    // would match no row.
    const std::string hash = request.DeviceId.empty() ? DeviceInUse(call) : DeviceHash(request.DeviceId);
    // The player is part of the condition, so a caller who names another account's device deletes
    // nothing and gets NothingLinked.
    const bool wasLinked =
        call.Db.Run("DELETE FROM devices WHERE hash = ? AND player = ?", {hash, call.Caller.MasterId});
    Require(wasLinked, NothingLinked, "That device is not linked to this account.");
    return {};
}

Api::Done UnlinkFacebook(Call& call, const Api::UnlinkFacebook&) {
    IdentityLinks::Unlink(call, Facebook);
    return {};
}

Api::Done UnlinkGoogle(Call& call, const Api::UnlinkGoogle&) {
    IdentityLinks::Unlink(call, Google);
    return {};
}

}  // namespace

void AddLoginOperations(Router& router) {
    router.Add(LoginWithDevice, LoginWithFacebook, LoginWithGoogle);
    router.Add(LinkDevice, LinkFacebook, LinkGoogle, UnlinkDevice, UnlinkFacebook, UnlinkGoogle);
}

}  // namespace Halvex::Server
