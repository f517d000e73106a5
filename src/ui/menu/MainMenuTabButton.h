#pragma once

#include "base/Action.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "shared/titledata/HTDFeatures.h"
#include "ui/framework/MainTabMenuType.h"

namespace Halvex {

class AnchoredRect;
class CanvasGroup;
class Greyscale;
class Image;
class LayoutElement;
class Text;
class ViewModel;

struct MainMenuTabButtonFields {
    MainTabMenuType _menuType = MainTabMenuType::Play;
    float _selectedYMovement = 15;
    /// Whether its page keeps the background that pages are made with.
    bool _showBackground = true;
    Ref<AnchoredRect> _lockedIcon;
    Ref<AnchoredRect> _container;
    Ref<AnchoredRect> _icon;
    Ref<Image> _highlightImage;
    Ref<Text> _text;
    Ref<Text> _comingSoonText;
    Ref<Greyscale> _greyscaleEffect;
    Ref<CanvasGroup> _canvasGroup;
};

/// One tab of the main menu. It looks as its feature stands, and only shakes when that is not live.
class MainMenuTabButton : public Wired<MainMenuTabButtonFields> {
public:
    enum class Mode { IconOnly, ShowText };

    void Init(Action<MainMenuTabButton&> onPressedCallback, Ref<ViewModel> viewModel, TDFeatureState featureState,
              Mode mode);
    void SetActiveTab(bool active);
    void OnPressed();

    MainTabMenuType MenuType() const { return _menuType; }
    bool ShowBackground() const { return _showBackground; }
    const TDFeatureState& FeatureState() const { return _featureState; }
    /// Null unless the tab is live.
    const Ref<ViewModel>& MenuViewModel() const { return _menuViewModel; }
    bool ActiveTab() const { return _activeTab; }
    AnchoredRect& Rectangle() const { return *_rectTransform; }

private:
    void ShakeIcon(AnchoredRect& icon);

    TDFeatureState _featureState;
    Ref<ViewModel> _menuViewModel;
    bool _activeTab = false;
    Ref<AnchoredRect> _rectTransform;
    Ref<LayoutElement> _layoutElement;
    Mode _mode = Mode::ShowText;
    Action<MainMenuTabButton&> _onPressedCallback;
    Tween _shake;
};

}  // namespace Halvex
