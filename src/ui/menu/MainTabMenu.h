#pragma once

#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "ui/framework/MainTabMenuType.h"

namespace Halvex {

class AnchoredRect;
class LinearLayout;
class MainMenuTabButton;
class ScrollSnap;
class ViewModel;

struct MainTabMenuFields {
    MainTabMenuType _defaultTab = MainTabMenuType::Play;
    /// The bar.
    Ref<SceneObject> _container;
    /// Holds the pages.
    Ref<LinearLayout> _menuLayoutGroup;
    Ref<ScrollSnap> _scrollSnap;
    Ref<AnchoredRect> _tabFocusIndicator;
    std::vector<Ref<MainMenuTabButton>> _allTabButtons;
    /// One page.
    ObjectTemplate _menuContainerPrefab;
    int _spacer = 100;
};

/// The bar of tabs, and the screens of the live ones side by side. The title data says which there are, and in what
/// order.
class MainTabMenu : public Wired<MainTabMenuFields> {
public:
    /// Runs once, when every screen has reached the view stack.
    void Init();
    /// The index counts the live tabs.
    void SetTabActive(int index);
    void GoToDefaultTab();
    void Show();
    void Hide();

    void OnPressed(MainMenuTabButton& tabButton);
    void OnSelectionChange(int screen);
    void OnReset();

    const Ref<MainMenuTabButton>& ActiveTab() const { return _activeTab; }
    bool OnDefaultTab() const { return onDefaultTab; }
    bool HasPageFor(const ViewModel& screen) const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine InitWhenLoadedRoutine();
    void InitTab(MainMenuTabButton& button);
    void FindDefaultTab();
    void MoveMenusToHorizontalLayout();
    void SetCorrectSizeForLayoutGroup();
    void SlideIndicatorTo(MainMenuTabButton& tab);
    void Activate(MainMenuTabButton& tab);
    void SwitchAll(bool on);
    MainMenuTabButton* LiveTab(int index) const;

    Ref<MainMenuTabButton> _activeTab;
    std::vector<Ref<MainMenuTabButton>> _visableButtons;
    std::vector<Ref<MainMenuTabButton>> _liveTabButtons;
    /// Of the canvas, when the pages were last sized.
    Vec2 _screenSize;
    int _defaultTabIndex = -1;
    bool _initiated = false;
    bool onDefaultTab = false;
};

}  // namespace Halvex
