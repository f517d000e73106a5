/*
 * Draws one tab according to the state of its feature and animates it in and out of its selected
 * look. Init has to run first: it finds the layout element that SetActiveTab tweens and stores the
 * state and callback that OnPressed reads. A press does not select the tab here; the button hands
 * itself to the callback, and MainTabMenu answers through SetActiveTab.
 */
#include "ui/menu/MainMenuTabButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace Halvex {
namespace {

using enum TDFeatureState::FeatureState;

constexpr Vec2 IconAboveText{0, 56};
constexpr Vec2 IconAlone{0, 20};
constexpr Vec2 ActiveMinSize{80, 0};
constexpr float UnavailableAlpha = 0.6f;
constexpr float SwitchSeconds = 0.35f;
constexpr float DropSeconds = 0.25f;

}  // namespace

void MainMenuTabButton::Init(Action<MainMenuTabButton&> onPressedCallback, Ref<ViewModel> viewModel,
                             TDFeatureState featureState, Mode mode) {
    _onPressedCallback = std::move(onPressedCallback);
    _menuViewModel = std::move(viewModel);
    _featureState = featureState;
    _mode = mode;
    _rectTransform = Object().Get<AnchoredRect>();
    _layoutElement = Object().Get<LayoutElement>();

    const auto state = featureState.State;
    // Exactly one of the two icons is on, and OnPressed relies on the same test to shake the one
    // that can be seen.
    _icon->Object().SetActive(state != UnlocksAtLevel);
    _lockedIcon->Object().SetActive(state == UnlocksAtLevel);
    if (state == UnlocksAtLevel) _text->SetText("Locked");
    _greyscaleEffect->SetEnabled(state == Disabled);
    _comingSoonText->Object().SetActive(state == ComingSoon);
    _canvasGroup->SetAlpha(state == ComingSoon || state == Disabled ? UnavailableAlpha : 1);

    // The highlight stays switched on and is hidden by its alpha alone, so SetActiveTab only has
    // to fade it.
    _highlightImage->Object().SetActive(true);
    _highlightImage->SetAlpha(0);
    _text->Object().SetActive(mode == Mode::ShowText);
    _icon->SetAnchoredPosition(mode == Mode::ShowText ? IconAboveText : IconAlone);
}

void MainMenuTabButton::SetActiveTab(bool active) {
    // The exchange stores the new value and compares the old one, so a repeated call ends here and
    // does not restart the tweens.
    if (std::exchange(_activeTab, active) == active) return;

    // Tweens of an earlier switch may still be running, and would pull the same properties the
    // other way.
    KillTweens(_container->Object());
    KillTweens(*_layoutElement);
    KillTweens(*_highlightImage);
    if (active) {
        TweenAnchoredY(*_container, _selectedYMovement, SwitchSeconds).WithEase(Ease::OutBack);
        TweenMinSize(*_layoutElement, ActiveMinSize, SwitchSeconds).WithEase(Ease::OutQuad);
    } else {
        TweenAnchoredY(*_container, 0, DropSeconds).WithEase(Ease::InBack);
        TweenMinSize(*_layoutElement, {}, SwitchSeconds).WithEase(Ease::InQuad);
    }
    TweenAlpha(*_highlightImage, active ? 1 : 0, SwitchSeconds);

    // With ShowText the text is always on and the icon already sits above it. With IconOnly the
    // text appears just for the active tab, and the icon moves up from 20 to 56 to make room.
    if (_mode != Mode::IconOnly) return;
    _text->Object().SetActive(active);
    TweenAnchoredPosition(*_icon, active ? IconAboveText : IconAlone, SwitchSeconds);
}

void MainMenuTabButton::OnPressed() {
    switch (_featureState.State) {
        case UnlocksAtLevel: return ShakeIcon(*_lockedIcon);
        case ComingSoon:
        case Disabled: return ShakeIcon(*_icon);
        default: return _onPressedCallback(*this);
    }
}

void MainMenuTabButton::ShakeIcon(AnchoredRect& icon) {
    // A shake that began in the middle of another would leave the icon off its place.
    if (_shake.IsPlaying()) return;
    _shake = WobbleAnchoredPosition(icon, Shake{.Duration = 0.75f, .Strength = 5, .Vibrato = 10, .Flat = true});
}

}  // namespace Halvex
