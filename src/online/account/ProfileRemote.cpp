/*
 * Sends the account requests and applies what follows from them on the device. Changes to the
 * local state wait for a successful answer, so a failed avatar change or deletion leaves the local
 * data alone. Some calls go straight to the backend's API, others through a cloud function, and a
 * rename needs both in turn.
 */
#include "online/account/ProfileRemote.h"

#include "core/Service.h"
#include "engine/device/Preferences.h"
#include "engine/routine/Pending.h"
#include "online/backend/BackendRequest.h"
#include "online/backend/CloudCall.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/api/AccountApi.h"
#include "ui/avatars/AvatarService.h"

namespace Halvex {

void ProfileRemote::UpdateDisplayNameRemote(std::string newName, Action<> onSuccess, Failure onFailure) {
    static constexpr char Function[] = "UpdateDisplayName";
    // The cloud function gets the name from the backend's answer, not the one asked for, so both
    // steps work with the name as the backend accepted it. onFailure may report either step.
    const auto onNameSet = [onSuccess, onFailure](const Api::TitleDisplayName& answer) {
        CloudCall{.Name = Function, .Arguments = {{"newDisplayName", answer.DisplayName}}, .LoggedName = ""}.Send(
            onSuccess, onFailure);
    };
    // Logged here so that the line precedes the first of the two requests.
    LogCloudRequest(Function);
    Hosted().Backend().Send(Api::SetTitleDisplayName{std::move(newName)}, {this, onNameSet}, {this, onFailure});
}

void ProfileRemote::UpdateAvatar(std::string newAvatarURL, Action<> onSuccess, Failure onFailure) {
    // The record holds the new address and is saved before the avatar is drawn again and the
    // caller is told.
    const auto onUpdated = [newAvatarURL, onSuccess] {
        ClientEntityData& entityData = LocalPlayer().ClientEntityData();
        entityData.ReadOnlyData().AvatarURL = newAvatarURL;
        entityData.SaveReadOnly();
        Service<AvatarService>::Get()->ForceRenderOfAvatar(ClientPlayerInfo::TitlePlayerID());
        onSuccess();
    };
    CloudCall{.Name = "UpdateAvatarURL", .Arguments = {{"newAvatarURL", newAvatarURL}}}.Send({this, onUpdated},
                                                                                             std::move(onFailure));
}

void ProfileRemote::DeleteAccount(std::string playerID, Action<> onSuccess, Failure onFailure) {
    // Clears the device before onSuccess, because the caller may restart the game from there, as
    // DeleteAccountViewModel does.
    const auto onDeleted = [onSuccess] {
        Preferences::Get().DeleteAll();
        Hosted().Backend().ForgetCredentials();
        ClientPlayerInfo::ForgetPlayerIDs();
        onSuccess();
    };
    const CloudCall call{.Name = "DeleteAccount",
                         .Arguments = {{"friendBackendId", std::move(playerID)}},
                         .LoggedDetail = CloudCall::Detail::Duration};
    call.Send({this, onDeleted}, std::move(onFailure));
}

// Looks the account up by display name, where RefreshAccountInfo uses the player's own id. The
// caller gets just the error code; the full report goes to the log.
void ProfileRemote::GetUser(std::string displayName, Action<const AccountInfo&> onSuccess,
                            Action<BackendErrorCode> onFailure) {
    SendToBackend(Api::GetAccountInfo{.TitleDisplayName = std::move(displayName)}, std::move(onSuccess),
                  LogReportAndPassCode(std::move(onFailure)));
}

// Both outcomes end the wait, so the routine also finishes after a failure. onSuccess runs only
// once the new account info is in place.
Routine ProfileRemote::RefreshAccountInfo(Action<> onSuccess) {
    Pending refresh;
    const auto onInfo = [onSuccess](const AccountInfo& info) {
        LocalPlayer().SetUserAccountInfo(info);
        onSuccess();
    };
    SendToBackend(Api::GetAccountInfo{.MasterPlayerId = ClientPlayerInfo::MasterPlayerID()}, refresh.EndsWith(onInfo),
                  LogReport(refresh.EndsWith()));
    co_await refresh;
}

}  // namespace Halvex
