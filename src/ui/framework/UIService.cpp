/*
 * Registers itself as the service through which the game reaches its screens, spinner and message
 * popup. Error and confirmation messages both go through `ShowMessage`, which refills the one
 * shared popup. Tab types become screens by asking the view stack for a class, so a screen can be
 * found only once it has been pushed there. A type without a case is logged and gives an empty
 * result.
 */
#include "ui/framework/UIService.h"

#include "core/titledata/TitleDataService.h"
#include "economy/store/StoreScreens.h"
#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "social/clans/ClansTabViewModel.h"
#include "social/friends/FriendsTabViewModel.h"
#include "social/tabs/SocialViewModel.h"
#include "ui/equipment/EquipmentViewModel.h"
#include "ui/framework/GenericPopup.h"
#include "ui/menu/MainMenuViewModel.h"
#include "ui/settings/SettingsViewModel.h"

namespace Halvex {

void UIService::OnCreate() {
    Service<UIService>::Register(this);
    // The canvas is looked up on this same object, so the two components must stay together.
    _canvas = Object().Get<Halvex::Canvas>();
    HideSpinner();
}

void UIService::OnDestroy() {
    Service<UIService>::Unregister(this, true);
}

// Reads x alone, so it holds for a canvas that is scaled alike on both axes.
float UIService::UIScale() const {
    return Object().LocalScale().x;
}

void UIService::ShowSpinner() {
    _spinnerHolder->SetActive(true);
}

void UIService::HideSpinner() {
    _spinnerHolder->SetActive(false);
}

void UIService::ShowErrorPopup(const std::string& title, const std::string& body) {
    ShowMessage(title, body, {}, "GenericError");
}

void UIService::ShowConfirmationPopup(const std::string& title, const std::string& body, Action<> action) {
    ShowMessage(title, body, std::move(action), "GenericSuccess");
}

void UIService::ShowMessage(const std::string& title, const std::string& body, Action<> onOk, std::string_view sound) {
    // Closes first, so that a message which `onOk` puts up is not hidden again. `Answer` then sees
    // a new message number and leaves that message open; without a new message its own hide does
    // nothing, since the popup is no longer showing.
    const auto closeAndGoOn = [this, onOk = std::move(onOk)] {
        _genericPopup->Hide();
        onOk();
    };
    // The order matters. `SetText` switches the OK button off, so the button is added after it.
    // `ShowCloseButton` hides an earlier message, so it comes before `Show`, and its empty action
    // replaces the previous one, which `Reset` keeps.
    _genericPopup->Reset();
    _genericPopup->SetText(title, body);
    _genericPopup->ShowCloseButton({});
    _genericPopup->ShowOKButton(Translate("ok"), {this, closeAndGoOn});
    _genericPopup->Show();
    // Puts the popup in front of its siblings.
    _genericPopup->Object().SetAsLastSibling();
    PlaySound(sound);
}

// Each tab has a case, so nullopt comes back only for a value outside the named ones.
std::optional<TDFeatureState> UIService::GetFeatureStateForMenuType(MainTabMenuType type) const {
    const TDMajorFeatures features = TitleDataService::HalvexTitleData()->Features.MajorFeatures;
    switch (type) {
        case MainTabMenuType::Store: return features.Store;
        case MainTabMenuType::Play: return features.Play;
        case MainTabMenuType::Social: return features.Social;
        case MainTabMenuType::Equipment: return features.Equipment;
        case MainTabMenuType::Events: return features.Events;
        case MainTabMenuType::Settings: return features.Settings;
    }
    Log::Error("No type set up for MainTabMenu '{0}', cant see if menu is disabled", EnumName(type));
    return std::nullopt;
}

// Null also comes back, logged by the stack, when the tab's screen has not been pushed.
Ref<ViewModel> UIService::GetViewModelFromType(MainTabMenuType type) const {
    switch (type) {
        case MainTabMenuType::Store: return _viewStack->GetViewModel<StoreViewModel>();
        case MainTabMenuType::Play: return _viewStack->GetViewModel<MainMenuViewModel>();
        case MainTabMenuType::Social: return _viewStack->GetViewModel<SocialViewModel>();
        case MainTabMenuType::Equipment: return _viewStack->GetViewModel<EquipmentViewModel>();
        case MainTabMenuType::Events: return _viewStack->GetViewModel<EventsViewModel>();
        case MainTabMenuType::Settings: return _viewStack->GetViewModel<SettingsViewModel>();
    }
    Log::Error("No type set up for MainTabMenu '{0}'", EnumName(type));
    return nullptr;
}

Ref<ViewModel> UIService::GetViewModelFromSocialType(SocialTabs type) const {
    switch (type) {
        case SocialTabs::Clans: return _viewStack->GetViewModel<ClansTabViewModel>();
        case SocialTabs::Friends: return _viewStack->GetViewModel<FriendsTabViewModel>();
    }
    Log::Error("No type set up for MainTabMenu '{0}'", EnumName(type));
    return nullptr;
}

}  // namespace Halvex
