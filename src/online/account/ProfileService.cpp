/*
 * Owns the local player's records and friends, logs the device in and spreads the backend's
 * answers over them. Init has to come before a login, because the handlers reach the player
 * through accessors that throw until it exists. A login answer for an existing account and a later
 * refresh both pass through ProcessCombinedInfoResult, so they update the same records. An account
 * not yet set up on the backend is then initialized by a cloud function.
 */
#include "online/account/ProfileService.h"

#include "core/Service.h"
#include "economy/currency/CurrencyService.h"
#include "engine/device/Device.h"
#include "engine/routine/Pending.h"
#include "online/account/ProfileRemote.h"
#include "online/backend/BackendRequest.h"
#include "online/backend/BackendUtils.h"
#include "online/backend/CloudCall.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/api/AccountApi.h"
#include "shared/api/SocialApi.h"
#include "social/friends/ClientPlayerFriends.h"

namespace Halvex {
namespace {

// Turns use before Init into an exception that names the type, instead of a null dereference.
template <class T>
T& Created(const std::unique_ptr<T>& part) {
    if (!part) ThrowNullRef(typeid(T*).name());
    return *part;
}

}  // namespace

// Defined here and not in the header, where the classes held by unique_ptr are only declared;
// destroying them needs the complete types.
ProfileService::ProfileService() = default;
ProfileService::~ProfileService() = default;

// Each part is stored before its own Init receives the service, so the part can already be reached
// through its accessor. The friends do not exist yet while the player info initializes, and asking
// for them then throws.
void ProfileService::Init() {
    _remote = std::make_unique<ProfileRemote>();
    _clientPlayerInfo = std::make_unique<Halvex::ClientPlayerInfo>();
    _clientPlayerInfo->Init(*this);
    _clientPlayerFriends = std::make_unique<Halvex::ClientPlayerFriends>();
    _clientPlayerFriends->Init(*this);
}

ClientPlayerInfo& ProfileService::ClientPlayerInfo() const {
    return Created(_clientPlayerInfo);
}

ClientPlayerFriends& ProfileService::ClientPlayerFriends() const {
    return Created(_clientPlayerFriends);
}

ProfileRemote& ProfileService::Remote() const {
    return Created(_remote);
}

bool ProfileService::IsLoggedIn() const {
    return Hosted().Backend().IsLoggedIn();
}

// The flag is raised before sending and lowered by both handlers, so the routine ends after a
// failure too. Its end alone does not mean that the player is logged in. The combined info comes
// with the login answer, which saves a second request.
Routine ProfileService::LoginWithBackend() {
    _isLoggingIn = true;
    SendToBackend(Api::LoginWithDevice{.DeviceId = Device::Get().Id(),
                                       .CreateAccount = true,
                                       .Info = BackendUtils::PlayerCombinedInfoRequestParams()},
                  {this, &ProfileService::OnLoginSuccess}, {this, &ProfileService::OnLoginFailure});
    while (_isLoggingIn) co_await NextFrame();
}

// Reads the parts that PlayerCombinedInfoRequestParams asks for, so a part dropped there would no
// longer be refreshed here. The read-only data feeds two places: the player's record and the
// friends.
void ProfileService::ProcessCombinedInfoResult(const CombinedInfo& infoResultPayload) {
    Halvex::ClientPlayerInfo& player = ClientPlayerInfo();
    player.SetUserAccountInfo(infoResultPayload.Account);
    player.SetProfileModelFromRemote(infoResultPayload.Profile);
    player.ClientPlayerData().RefreshUsingRemoteData(infoResultPayload.UserData);
    player.ClientReadOnlyPlayerData().RefreshUsingRemoteData(infoResultPayload.ReadOnlyUserData);
    player.ClientInventory().PassThroughRemoteData(infoResultPayload.Inventory);
    ClientPlayerFriends().ProcessReadOnlyData(infoResultPayload.ReadOnlyUserData);
    Service<CurrencyService>::Get()->Refresh(infoResultPayload.Currencies);
}

void ProfileService::NewPlayerInitializeRemote(Action<> onSuccess, Failure onFailure) {
    CloudCall{.Name = "NewPlayerInitialize", .WithTitleDataVersion = true}.Send(std::move(onSuccess),
                                                                                std::move(onFailure));
}

// Waits for the answer, good or bad. The records are updated before onSuccess runs, so the caller
// can read the new values there.
Routine ProfileService::RefreshCombinedInfo(Action<> onSuccess, Failure onFailure) {
    Pending refresh;
    const auto onInfo = [this, onSuccess](const CombinedInfo& info) {
        ProcessCombinedInfoResult(info);
        onSuccess();
    };
    SendToBackend(
        Api::GetCombinedInfo{ClientPlayerInfo::MasterPlayerID(), BackendUtils::PlayerCombinedInfoRequestParams()},
        refresh.EndsWith(onInfo), LogReport(refresh.EndsWith(onFailure)));
    co_await refresh;
}

// A refused combined info request is logged and ends its routine normally, so it still leads to
// onComplete by the usual way. onError is for an exception thrown by one of the two routines.
void ProfileService::RefreshPotentialMissedData(Action<> onComplete) {
    const auto onError = [onComplete](const std::exception& error) {
        Log::Error("RefreshPotentialLostData: Error In Coroutine = {}", error.what());
        onComplete();
    };
    RunRoutine(*this, AllOf(RoutineList(RefreshCombinedInfo(), ClientPlayerFriends().RefreshAndWait(false))),
               onComplete, {this, onError});
}

// The comment is free text from the player. The answer carries nothing that the caller needs, so
// it is dropped.
void ProfileService::ReportPlayer(std::string userComment, std::string playerID, Action<> onSuccess,
                                  Action<BackendErrorCode> onFailure) {
    SendToBackend(Api::ReportPlayer{.MasterPlayerId = std::move(playerID), .Comment = std::move(userComment)},
                  IgnoringAnswer(std::move(onSuccess)), LogReportAndPassCode(std::move(onFailure)));
}

void ProfileService::BlockPlayer(std::string playerID, Action<> onSuccess, Failure onFailure) {
    const CloudCall call{.Name = "BlockPlayer",
                         .Arguments = {{"friendBackendId", std::move(playerID)}},
                         .LoggedDetail = CloudCall::Detail::Members};
    call.Send(std::move(onSuccess), std::move(onFailure));
}

void ProfileService::OnCreate() {
    Service<ProfileService>::Register(this);
}

void ProfileService::OnDestroy() {
    Service<ProfileService>::Unregister(this, true);
}

// The ids are set before the records are processed. A new account skips the processing and goes
// straight to the initialization.
void ProfileService::OnLoginSuccess(const Api::Login& login) {
    _isLoggingIn = false;
    _newBackendAccount = login.NewlyCreated;
    Log::Filtered(NetworkLog, "Backend login succeeded for {} user", _newBackendAccount ? "NEW" : "EXISTING");
    ClientPlayerInfo::SetPlayerIDsFromRemote(login.MasterPlayerId, login.TitlePlayerId);

    if (!_newBackendAccount) {
        ProcessCombinedInfoResult(login.Info);
        // Read after ProcessCombinedInfoResult, which has just refreshed this record. An existing
        // account without the mark is initialized again at its next login, so a set-up that failed
        // once gets another try.
        if (ClientPlayerInfo().ClientReadOnlyPlayerData().Data().InitizedRemotely) return;
    }
    NewPlayerInitializeRemote();
}

// Lowering the flag is what lets LoginWithBackend end.
void ProfileService::OnLoginFailure(const BackendError& error) {
    Log::Error("Backend login failed: {}", error.Report());
    _isLoggingIn = false;
}

}  // namespace Halvex
