#pragma once

#include <string>

#include "ui/framework/Popup.h"

namespace Halvex {

class Button;
class Text;

struct DeleteAccountViewModelFields {
    Ref<Text> _countdownText;
    Ref<Button> _confirmButton;
    /// In seconds.
    float _deleteTimeMax = 5;
};

/// Deletes the account, once a countdown has given the player time to think, and restarts the game. A deletion that
/// fails leaves everything as it was.
class DeleteAccountViewModel : public Wired<DeleteAccountViewModelFields, Popup> {
public:
    void Init();
    void OnDeleteAccount();

private:
    void OnShowPopup() override;
    void OnHidePopup() override;

    Routine CountdownRoutine();
    void OnDeviceUnlinked();
    void OnDeleted();

    RoutineHandle _countdown;
};

}  // namespace Halvex
