/*
 * Deletes the player's account in two requests, after a countdown that holds back the confirm
 * button. The device is unlinked first, and the account is deleted only when that has succeeded. A
 * failure on the way may need the device linked again. One spinner covers both requests, so each
 * ending has to hide it.
 */
#include "online/account/DeleteAccountViewModel.h"

#include "core/startup/LoadingController.h"
#include "engine/device/Clock.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "online/account/ProfileRemote.h"
#include "online/account/ProfileService.h"
#include "online/backend/BackendRequest.h"
#include "online/player/ClientPlayerInfo.h"
#include "online/signin/DeviceLink.h"
#include "shared/api/AccountApi.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

void ShowFailure(const std::string& reason) {
    const Ref<UIService> ui = Service<UIService>::Get();
    ui->HideSpinner();
    ui->ShowErrorPopup(Translate("error"), Translate("delete-account-error-body") + reason);
}

}  // namespace

// Stops the previous countdown before starting another, so that an older one cannot enable the
// button early. Calling this again gives the full wait anew.
void DeleteAccountViewModel::Init() {
    _confirmButton->SetInteractable(false);
    _countdown.Stop();
    _countdown = StartRoutine(CountdownRoutine());
}

void DeleteAccountViewModel::OnDeleteAccount() {
    const auto onFailure = [this](const BackendError& error) {
        // It may be the answer that was lost, and not the request.
        if (error.Code == BackendErrorCode::ConnectionError) RunRoutine(*this, RelinkDeviceRoutine());
        ShowFailure(error.Message);
    };
    Service<UIService>::Get()->ShowSpinner();
    SendToBackend(Api::UnlinkDevice{}, {this, &DeleteAccountViewModel::OnDeviceUnlinked}, {this, onFailure});
}

void DeleteAccountViewModel::OnShowPopup() {
    Popup::OnShowPopup();
    Init();
}

// Without the stop, the countdown could go on behind a closed popup and enable the button.
void DeleteAccountViewModel::OnHidePopup() {
    Popup::OnHidePopup();
    _countdown.Stop();
}

// The label rounds to the nearest second: from 5, it shows 5 down to 4.5 seconds left, then 4, and
// 0 for just under the last half second. A maximum of zero or less skips the loop and enables the
// button at once.
Routine DeleteAccountViewModel::CountdownRoutine() {
    for (float remaining = _deleteTimeMax; remaining > 0; remaining -= Clock::DeltaTime()) {
        _countdownText->SetText(fmt::format("({}) {}", std::lround(remaining), Translate("delete")));
        co_await NextFrame();
    }
    _confirmButton->SetInteractable(true);
    _confirmButton->PlayState(ButtonState::Enabled);
    _countdownText->SetTerm("delete");
}

void DeleteAccountViewModel::OnDeviceUnlinked() {
    // The device is already unlinked at this point, so every failure here starts the relinking,
    // whatever its code.
    const auto onFailure = [this](const HalvexError& error) {
        RunRoutine(*this, RelinkDeviceRoutine());
        ShowFailure(error.PrettyErrorCode());
    };
    Service<ProfileService>::Get()->Remote().DeleteAccount(
        ClientPlayerInfo::MasterPlayerID(), {this, &DeleteAccountViewModel::OnDeleted}, {this, onFailure});
}

// ProfileRemote has cleared the stored preferences, credentials and player ids before this runs,
// so the restart begins without them.
void DeleteAccountViewModel::OnDeleted() {
    Service<UIService>::Get()->HideSpinner();
    Hide();
    Service<LoadingController>::Get()->UnloadAllScenesAndRestart(ReloadGameReason::DeletedAccount);
}

}  // namespace Halvex
