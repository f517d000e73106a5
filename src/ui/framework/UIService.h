#pragma once

#include <optional>
#include <string>

#include "core/Service.h"
#include "shared/titledata/HTDFeatures.h"
#include "ui/framework/MainTabMenuType.h"
#include "ui/framework/SocialTabs.h"
#include "ui/framework/ViewStack.h"

namespace Halvex {

class Canvas;
class CurrencyDisplay;
class CurrencyUI;
class GenericPopup;
class IncentiveTextManager;
class MainTabMenu;

struct UIServiceFields {
    Ref<ViewStack> _viewStack;
    Ref<MainTabMenu> _mainTabMenu;
    Ref<GenericPopup> _genericPopup;
    Ref<CurrencyDisplay> _currencyDisplay;
    Ref<IncentiveTextManager> _incentiveTextManager;
    Ref<SceneObject> _spinnerHolder;
    Ref<CurrencyUI> _softCurrencyUI;
    Ref<CurrencyUI> _hardCurrencyUI;
};

/// The way into the user interface for all the rest of the game. It sits on the game's canvas.
class UIService : public Wired<UIServiceFields> {
public:
    const auto& ViewStack() const { return _viewStack; }
    const auto& MainTabMenu() const { return _mainTabMenu; }
    const auto& CurrencyDisplay() const { return _currencyDisplay; }
    const auto& IncentiveTextManager() const { return _incentiveTextManager; }
    const auto& SoftCurrencyUI() const { return _softCurrencyUI; }
    const auto& HardCurrencyUI() const { return _hardCurrencyUI; }
    const auto& Canvas() const { return _canvas; }
    /// World units to a canvas unit.
    float UIScale() const;

    /// Shows are not counted: one hide ends them all.
    void ShowSpinner();
    void HideSpinner();

    // The texts are shown as they are given. A new message replaces the one that is showing.
    void ShowErrorPopup(const std::string& title, const std::string& body);
    void ShowConfirmationPopup(const std::string& title, const std::string& body, Action<> action = {});

    std::optional<TDFeatureState> GetFeatureStateForMenuType(MainTabMenuType type) const;
    Ref<ViewModel> GetViewModelFromType(MainTabMenuType type) const;
    Ref<ViewModel> GetViewModelFromSocialType(SocialTabs type) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowMessage(const std::string& title, const std::string& body, Action<> onOk, std::string_view sound);

    Ref<Halvex::Canvas> _canvas;
};

/// The screen of that type; null, and logged, when there is none.
template <class Screen>
Ref<Screen> FindScreen() {
    return Service<UIService>::Get()->ViewStack()->GetViewModel<Screen>();
}

/// Brings the screen to the front and hands its `Show` the arguments. A missing screen is logged and passed over.
template <class Screen, class... Args>
void OpenScreen(Args&&... args) {
    if (const Ref<Screen> screen = Service<UIService>::Get()->ViewStack()->GetViewModelAndPushToTop<Screen>()) {
        screen->Show(std::forward<Args>(args)...);
    }
}

template <class Screen>
void CloseScreen() {
    if (const Ref<Screen> screen = FindScreen<Screen>()) screen->Hide();
}

}  // namespace Halvex
