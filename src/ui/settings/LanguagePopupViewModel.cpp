/*
 * Matches the row of buttons to the `Languages` table each time the popup shows, then marks the
 * current language and scrolls to it. Buttons that were made earlier are kept and set up again, so
 * showing the popup twice adds none. A press on a button comes back through `UpdateButtonColours`
 * alone, which leaves the list where the player scrolled it.
 */
#include "ui/settings/LanguagePopupViewModel.h"

#include "engine/localization/Language.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ScrollView.h"
#include "ui/settings/LanguageButton.h"

namespace Halvex {
namespace {

constexpr Vec2 SnapOffset{0, 380};
constexpr float ClampedSeconds = 0.2f;

}  // namespace

void LanguagePopupViewModel::FillLanguages() {
    for (size_t i = 0; i < Languages.size(); ++i) {
        if (_languageButtons.size() > Languages.size()) {
            Log::Error(
                "Too many language buttons in the settings menu! Add more languages or remove the extra button.");
        }
        // Adds at most one button a step, so index `i` is valid below. With three buttons and five
        // languages, it adds one at 3 and one at 4.
        if (i == _languageButtons.size()) {
            Log::Info("Not enough buttons for each language, creating more...");
            _languageButtons.push_back(_buttonPrefab.Instantiate(*_buttonContainer).Get<LanguageButton>());
        }
        _languageButtons[i]->Init(std::string(Languages[i].Name), *this);
    }
    for (size_t i = Languages.size(); i < _languageButtons.size(); ++i) _languageButtons[i]->Object().SetActive(false);

    // Before the scrolling, which looks for the active flag that this sets.
    UpdateButtonColours();
    UpdateScrollPos();
}

void LanguagePopupViewModel::UpdateButtonColours() {
    for (const auto& button : _languageButtons) button->UpdateButtonColours();
}

void LanguagePopupViewModel::UpdateScrollPos() {
    for (const auto& button : _languageButtons) {
        if (button->ActiveButton()) SnapTo(*button->Object().Get<AnchoredRect>());
    }
}

void LanguagePopupViewModel::SnapTo(const AnchoredRect& target) {
    // Buttons may have just been added or switched off, so their positions are out of date until
    // the layout runs.
    _contentPanel->LayOutNow();
    const auto place = [this](const AnchoredRect& rect) {
        return Vec2(_scrollRect->Object().WorldPose().InverseTransformPoint(rect.Object().Position()));
    };
    // Both points are in the scroll view's space. With the content at y 100 and the button at
    // -300, the content moves to 100 + 300 + 380 = 780.
    const Vec2 position = place(*_contentPanel) - place(target) + SnapOffset;
    // Only upwards: the list does not scroll sideways, whichever column the button is in.
    _contentPanel->SetAnchoredPosition({_contentPanel->AnchoredPosition().x, position.y});
    StartRoutine(ResetMoveType());
}

void LanguagePopupViewModel::OnShowPopup() {
    Popup::OnShowPopup();
    FillLanguages();
}

Routine LanguagePopupViewModel::ResetMoveType() {
    _scrollRect->Movement = ScrollMovement::Clamped;
    co_await Seconds(ClampedSeconds);
    _scrollRect->Movement = ScrollMovement::Elastic;
}

}  // namespace Halvex
