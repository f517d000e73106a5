/*
 * Switches between the screens behind a row of tab buttons. The menu gives each button its screen
 * and a callback; a press goes through that callback to OnTabPressed, which hides all the screens
 * and shows the chosen one. The active tab is kept twice, as a reference in the menu and as a flag
 * in each button, and OnTabPressed and Show update both together.
 */
#include "social/tabs/SocialTabMenu.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "social/chat/FriendChatViewModel.h"
#include "social/notifications/NotificationService.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void SocialTabButton::Init(Action<SocialTabButton&> onPressed, Ref<ViewModel> viewModel, bool disabled) {
    _onPressed = std::move(onPressed);
    _menuViewModel = std::move(viewModel);
    SetDisabledState(disabled);
    SetActiveState(false);
}

void SocialTabButton::SetDisabledState(bool disabled) {
    _locked = disabled;
    _greyscaleEffect->SetEnabled(disabled);
}

void SocialTabButton::SetActiveState(bool active) {
    _activeTab = active;
    _buttonImage->SetTint(active ? _selectedColor : _unselectedColor);
    _canvasGroup->SetAlpha(active ? 1 : 0.6f);
}

void SocialTabButton::HideViewModels() {
    for (const Ref<ViewModel>& viewModel : _viewModels) viewModel->Hide();
}

void SocialTabButton::OnPressed() {
    // Checked first, so a locked tab explains itself even when no callback is set.
    if (_locked) return ShowFeedback("Temporarily disabled");
    // Pressing the tab already open does nothing, which spares its screen a hide and a show.
    if (!_onPressed || _activeTab) return;

    _onPressed(*this);
    FindScreen<FriendChatViewModel>()->CloseChatPanel();
    PlaySound("GenericClick");
}

void SocialTabMenu::Init() {
    for (const Ref<SocialTabButton>& button : _tabButtons) {
        const Ref<ViewModel> screen = Service<UIService>::Get()->GetViewModelFromSocialType(button->MenuType());
        screen->Object().SetParent(*_menuContainer);
        screen->Object().Get<AnchoredRect>()->Stretch();
        button->Init({this, &SocialTabMenu::OnTabPressed}, screen, false);
    }
    // The enum's number is used as an index: 1 would pick the second button. A number past the end
    // of the list makes at() throw.
    _activeTab = _tabButtons.at(static_cast<size_t>(_defaultTab));
}

void SocialTabMenu::Show() {
    // An empty reference means Init has not run yet. Later calls skip it, so the page comes back
    // on the tab last used.
    if (!_activeTab) Init();
    _activeTab->MenuViewModel()->Show();
    _activeTab->SetActiveState(true);
}

void SocialTabMenu::OnTabPressed(SocialTabButton& button) {
    for (const Ref<SocialTabButton>& each : _tabButtons) {
        each->MenuViewModel()->Hide();
        each->SetActiveState(false);
    }
    // Has to be set before Show, which opens whatever tab this refers to.
    _activeTab = button;
    Show();
}

}  // namespace Halvex
