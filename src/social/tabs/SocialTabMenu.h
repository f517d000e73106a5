#pragma once

#include <vector>

#include "base/Color.h"
#include "ui/framework/SocialTabs.h"
#include "ui/framework/ViewModel.h"

namespace Halvex {

class CanvasGroup;
class Greyscale;
class Image;

struct SocialTabButtonFields {
    SocialTabs _menuType = SocialTabs::Clans;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Greyscale> _greyscaleEffect;
    Ref<Image> _buttonImage;
    Color _selectedColor = Color::Hex(0x0000FF);
    Color _unselectedColor = Colors::White;
    std::vector<Ref<ViewModel>> _viewModels;
};

/// One of the tabs inside the social page.
class SocialTabButton : public Wired<SocialTabButtonFields> {
public:
    void Init(Action<SocialTabButton&> onPressed, Ref<ViewModel> viewModel, bool disabled);

    SocialTabs MenuType() const { return _menuType; }
    const Ref<ViewModel>& MenuViewModel() const { return _menuViewModel; }
    bool ActiveTab() const { return _activeTab; }
    bool Locked() const { return _locked; }

    void SetDisabledState(bool disabled);
    void SetActiveState(bool active);
    void HideViewModels();
    void OnPressed();

private:
    Action<SocialTabButton&> _onPressed;
    Ref<ViewModel> _menuViewModel;
    bool _activeTab = false;
    bool _locked = false;
};

struct SocialTabMenuFields {
    std::vector<Ref<SocialTabButton>> _tabButtons;
    /// Where the tabs' screens are moved to.
    Ref<SceneObject> _menuContainer;
    /// Its number is a place in the list of buttons.
    SocialTabs _defaultTab = SocialTabs::Clans;
};

/// Switches the social page between clans and friends.
class SocialTabMenu : public Wired<SocialTabMenuFields> {
public:
    void Init();
    void Show();
    void OnTabPressed(SocialTabButton& button);

private:
    Ref<SocialTabButton> _activeTab;
};

}  // namespace Halvex
