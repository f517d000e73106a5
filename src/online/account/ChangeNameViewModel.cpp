/*
 * Takes a new display name from the text field, checks it locally and sends it to the backend.
 * InputCheck keeps _name and the confirm button in step with the field. ValidateName stops at the
 * first broken rule, or shows a spinner and sends the rename. OnRenamed closes the popup and
 * updates the local record once the backend has agreed.
 */
#include "online/account/ChangeNameViewModel.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "online/account/ProfileRemote.h"
#include "online/account/ProfileService.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/social/PlayerTexts.h"
#include "ui/framework/UIService.h"

namespace Halvex {

using SharedGameConsts::MAX_USERNAME_LENGTH;
using SharedGameConsts::MIN_USERNAME_LENGTH;

void ChangeNameViewModel::Show() {
    Popup::Show();
    _nameInput->SetText(LocalPlayer().HalvexProfile()->DisplayName());
    _titleText->SetTerm("name-change-title");
    _bodyText->SetTerm("name-change-body");
    _confirmButtonText->SetTerm("ok");
}

// Only the length decides whether the button can be pressed; the other rules are explained when
// the player confirms.
void ChangeNameViewModel::InputCheck() {
    _name = _nameInput->Value();
    // Tests whole code points, since a letter beyond ASCII takes several bytes in UTF-8.
    _isAlphanumeric = std::ranges::all_of(DecodeUtf8(_name), IsLetterOrDigit);
    // Counts UTF-16 units: "é" is two bytes but one unit, and an emoji such as U+1F600 is four
    // bytes but two units.
    const int length = Utf16Length(_name);
    _confirmButton->SetInteractable(length >= MIN_USERNAME_LENGTH && length <= MAX_USERNAME_LENGTH);
}

// The name is a copy, because ConfirmName passes _name and InputCheck assigns that member again.
// InputCheck must run before BrokenRule, which reads the _isAlphanumeric that it sets.
void ChangeNameViewModel::ValidateName(std::string name) {
    InputCheck();
    const Ref<UIService> ui = Service<UIService>::Get();
    if (const std::string_view term = BrokenRule(name); !term.empty())
        return ui->ShowErrorPopup(Translate("error"), Translate(term));

    // The popup stays open after a failure, so the player can try another name.
    const auto onFailure = [ui](const HalvexError& error) {
        ui->HideSpinner();
        ui->ShowErrorPopup("Fix this", error.ToString());
    };
    ui->ShowSpinner();
    Service<ProfileService>::Get()->Remote().UpdateDisplayNameRemote(name, {this, [this, name] { OnRenamed(name); }},
                                                                     {this, onFailure});
}

void ChangeNameViewModel::OnEnable() {
    _name = _nameInput->Value();
    _nameInput->SetText(LocalPlayer().ClientEntityData().ReadOnlyData().DisplayName);
}

// The order decides which message is shown when several rules are broken. An empty name has to
// come first, as it is also too short.
std::string_view ChangeNameViewModel::BrokenRule(const std::string& name) const {
    if (name.empty()) return "name-change-error-no-name";
    if (Utf16Length(name) < MIN_USERNAME_LENGTH) return "name-change-error-too-short";
    if (Utf16Length(name) > MAX_USERNAME_LENGTH) return "name-change-error-too-long";
    if (name == LocalPlayer().ClientEntityData().ReadOnlyData().DisplayName) return "name-change-error-same-name";
    if (!_isAlphanumeric) return "name-change-error-alpha-numeric";
    // Some characters that draw nothing count as letters. The backend refuses a name of them as it refuses one too
    // long.
    if (!IsShowableName(name)) return "name-change-error-too-long";
    return {};
}

// The name comes from the request's own closure, so typing during the wait does not change what is
// saved. ProfileRemote leaves the local record alone, which is why it is saved here.
void ChangeNameViewModel::OnRenamed(const std::string& name) {
    const Ref<UIService> ui = Service<UIService>::Get();
    ui->HideSpinner();
    Hide();
    ui->ShowConfirmationPopup(Translate("name-change-success-title"), Translate("name-change-success-body"));

    LocalPlayer().ClientEntityData().SaveDisplayName(name);
}

}  // namespace Halvex
