/*
 * Builds the tab bar and its row of pages, then keeps the selected tab, the scrolled page and the
 * focus indicator in step. Set-up waits for the scenes, sorts the buttons into visible and live
 * ones, and gives each live tab a page. From then on an index means a position in the live list,
 * which is also the page number. Presses, scrolling and game resets all end in SetTabActive. The
 * handlers for scrolling, resets and resizing do nothing until set-up has finished.
 */
#include "ui/menu/MainTabMenu.h"

#include "core/startup/LoadingController.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollSnap.h"
#include "gameplay/run/GameController.h"
#include "ui/framework/UIService.h"
#include "ui/menu/MainMenuTabButton.h"

namespace Halvex {
namespace {

constexpr float IndicatorSeconds = 0.6f;
constexpr float IndicatorMargin = 8;

Vec2 CanvasSize() {
    return Service<UIService>::Get()->Canvas()->Rectangle().Size();
}

// The sort is stable, so tabs with equal order numbers keep the order of _allTabButtons.
void SortByOrder(std::vector<Ref<MainMenuTabButton>>& buttons) {
    std::ranges::stable_sort(buttons, {}, [](const auto& button) { return button->FeatureState().OrderInTabMenu; });
}

}  // namespace

void MainTabMenu::OnStart() {
    StartRoutine(InitWhenLoadedRoutine());
}

// Checks once a frame, because the screens that Init moves onto pages come from scenes that may
// still be loading.
Routine MainTabMenu::InitWhenLoadedRoutine() {
    while (!Service<LoadingController>::Get()->AllScenesLoaded()) co_await NextFrame();
    Init();
}

void MainTabMenu::Init() {
    // A second run would subscribe again and add every button and page twice.
    if (_initiated) return;
    Service<GameController>::Get()->OnResetGame.Subscribe(this, &MainTabMenu::OnReset);

    for (const auto& button : _allTabButtons) InitTab(*button);
    // Both lists must be sorted before anything uses an index: the visible one sets the places in
    // the bar, the live one the order of the pages.
    SortByOrder(_visableButtons);
    SortByOrder(_liveTabButtons);
    for (size_t i = 0; i < _visableButtons.size(); ++i) _visableButtons[i]->Object().SetSiblingIndex(i);

    MoveMenusToHorizontalLayout();
    SetCorrectSizeForLayoutGroup();
    FindDefaultTab();
    GoToDefaultTab();
    // With no live tab there is nothing to point at, and _activeTab is still null.
    _tabFocusIndicator->Object().SetActive(static_cast<bool>(_activeTab));
    if (_activeTab) {
        // Placed directly, without the slide of SetTabActive; only x follows the tab, y stays as
        // laid out.
        const float y = _tabFocusIndicator->AnchoredPosition().y;
        _tabFocusIndicator->SetAnchoredPosition({_activeTab->Rectangle().AnchoredPosition().x, y});
    }
    // Set last, so that a selection change raised while the pages are being built is ignored by
    // OnSelectionChange.
    _initiated = true;
}

void MainTabMenu::InitTab(MainMenuTabButton& button) {
    const UIService& ui = *Service<UIService>::Get();
    // A menu type without a feature entry falls back to a default state, and is then judged like
    // the others.
    const TDFeatureState feature = ui.GetFeatureStateForMenuType(button.MenuType()).value_or(TDFeatureState());
    if (feature.State == TDFeatureState::FeatureState::NotImplimented || !feature.ShowInTabMenu) {
        button.Object().SetActive(false);
        // The screen goes with its button, or it would stay on without a tab that leads to it.
        if (const auto screen = ui.GetViewModelFromType(button.MenuType())) screen->Object().SetActive(false);
        return;
    }

    // A locked or coming-soon tab is visible but not live: it stands in the bar, yet gets no page
    // and no index. With Play live, Clans locked and Store live, Store is third in the bar but has
    // live index 1.
    _visableButtons.push_back(button);
    if (feature.IsLive()) _liveTabButtons.push_back(button);
    const Ref<ViewModel> screen = feature.IsLive() ? ui.GetViewModelFromType(button.MenuType()) : nullptr;
    button.Init({this, &MainTabMenu::OnPressed}, screen, feature, MainMenuTabButton::Mode::ShowText);
}

void MainTabMenu::FindDefaultTab() {
    // LiveTab returns null past the end, which stops the loop.
    for (int i = 0; LiveTab(i); ++i) {
        if (LiveTab(i)->MenuType() == _defaultTab) _defaultTabIndex = i;
    }
    if (_defaultTabIndex >= 0) return;
    Log::Error("NEEDS FIX: The defualt tab is set to {0} but it could not be located in the tabs being shown in game",
               EnumName(_defaultTab));
    // Falls back to the first live tab. If there are none, LiveTab(0) is null and GoToDefaultTab
    // activates nothing.
    _defaultTabIndex = 0;
}

void MainTabMenu::MoveMenusToHorizontalLayout() {
    _scrollSnap->PageSpacing = _spacer;
    for (const auto& tab : _liveTabButtons) {
        // The page is made even when the tab has no screen, since skipping it would shift the
        // later pages away from their tab indices.
        SceneObject& page = _menuContainerPrefab.Instantiate(_menuLayoutGroup->Object());
        if (auto* background = page.Get<Image>()) background->SetEnabled(tab->ShowBackground());
        if (!tab->MenuViewModel()) continue;

        SceneObject& screen = tab->MenuViewModel()->Object();
        screen.SetParent(page);
        // The scale, anchors, size and position are all set again, because the screen was laid out
        // under another parent.
        screen.SetLocalScale(1);
        auto& rect = screen.GetOrAdd<AnchoredRect>();
        rect.SetAnchors(Align::Center, Align::Center);
        rect.SetSize(CanvasSize());
        rect.SetAnchoredPosition({});
        screen.SetActive(true);
    }
}

void MainTabMenu::SetCorrectSizeForLayoutGroup() {
    // Remembering the size here is what stops OnUpdate from doing the layout again on the next
    // frame.
    _screenSize = CanvasSize();
    // The gap belongs to the page, while the screen inside keeps the canvas size. On a canvas 1080
    // wide with a spacer of 100, a page is 1180 wide and three live tabs make a group of 3540.
    const Vec2 pageSize = _screenSize + Vec2(_spacer, 0);
    for (const auto& page : _menuLayoutGroup->Object().Children()) {
        page->GetOrAdd<AnchoredRect>().SetSize(pageSize);
        for (const auto& screen : page->Children()) screen->GetOrAdd<AnchoredRect>().SetSize(_screenSize);
    }
    AnchoredRect& group = _menuLayoutGroup->Rectangle();
    group.SetWidth(pageSize.x * _liveTabButtons.size());
    group.SetOffsets({group.OffsetMin().x, 0}, {group.OffsetMax().x, 0});
    // Has to come after the resizing, as the page positions depend on the new widths.
    _scrollSnap->DistributePages();
}

/// A window may change its shape.
void MainTabMenu::OnUpdate() {
    if (_initiated && CanvasSize() != _screenSize) SetCorrectSizeForLayoutGroup();
}

// An index out of range leaves the active tab and the indicator as they are, but still updates
// onDefaultTab.
void MainTabMenu::SetTabActive(int index) {
    if (MainMenuTabButton* tab = LiveTab(index)) {
        SlideIndicatorTo(*tab);
        Activate(*tab);
        if (tab->MenuViewModel()) tab->MenuViewModel()->Show();
    }
    onDefaultTab = index == _defaultTabIndex;
}

void MainTabMenu::SlideIndicatorTo(MainMenuTabButton& tab) {
    // The target is read again at every step rather than once, because Activate starts a tween of
    // the tab's minimum size, and the layout may move and widen the tab during the slide.
    const auto slide = [indicator = _tabFocusIndicator, from = _tabFocusIndicator->AnchoredPosition(),
                        target = Ref(tab.Rectangle())](float t) {
        indicator->SetAnchoredPosition({Lerp(from.x, target->AnchoredPosition().x, t), from.y});
        indicator->SetWidth(target->Size().x - IndicatorMargin);
    };
    KillTweens(_tabFocusIndicator->Object());
    TweenValue(_tabFocusIndicator->Object(), 0.0f, 1.0f, IndicatorSeconds, slide).WithEase(Ease::OutBack);
}

void MainTabMenu::Activate(MainMenuTabButton& tab) {
    // The old tab is dropped only if it is a different one; choosing the same tab again ends in
    // the early return of SetActiveTab.
    if (_activeTab && _activeTab != &tab) _activeTab->SetActiveTab(false);
    _activeTab = tab;
    tab.SetActiveTab(true);
}

void MainTabMenu::GoToDefaultTab() {
    _scrollSnap->JumpToPage(_defaultTabIndex);
    if (MainMenuTabButton* tab = LiveTab(_defaultTabIndex)) Activate(*tab);
}

void MainTabMenu::Show() {
    SwitchAll(true);
    // The scroll view has just been switched on, so it is laid out now, before the closest page is
    // looked for.
    _scrollSnap->Rectangle().LayOutNow();
    _scrollSnap->GoToClosestPage();
}

void MainTabMenu::Hide() {
    SwitchAll(false);
}

void MainTabMenu::OnPressed(MainMenuTabButton& tabButton) {
    if (_activeTab == &tabButton) return;
    PlaySound("GenericClick");
    const auto found = std::ranges::find(_liveTabButtons, Ref(tabButton));
    // A button that is not in the live list leads to the first page.
    const int index = found == _liveTabButtons.end() ? 0 : static_cast<int>(found - _liveTabButtons.begin());
    _scrollSnap->GoToPage(index);
    SetTabActive(index);
}

void MainTabMenu::OnSelectionChange(int) {
    // Asks the scroll view for its current page and ignores the argument.
    if (_initiated) SetTabActive(_scrollSnap->CurrentPage());
}

void MainTabMenu::OnReset() {
    if (!_initiated) return;
    // The bar may have been hidden during the run, so it is switched on before the scroll view is
    // told to move.
    SwitchAll(true);
    _scrollSnap->GoToPage(_defaultTabIndex);
    SetTabActive(_defaultTabIndex);
    SetCorrectSizeForLayoutGroup();
}

bool MainTabMenu::HasPageFor(const ViewModel& screen) const {
    // A tab without a screen holds null, which never equals the address of a real one.
    return std::ranges::any_of(_liveTabButtons, [&](const auto& tab) { return tab->MenuViewModel().Get() == &screen; });
}

void MainTabMenu::SwitchAll(bool on) {
    _container->SetActive(on);
    _scrollSnap->Object().SetActive(on);
}

MainMenuTabButton* MainTabMenu::LiveTab(int index) const {
    return index >= 0 && index < std::ssize(_liveTabButtons) ? _liveTabButtons[index].Get() : nullptr;
}

}  // namespace Halvex
