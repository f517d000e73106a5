#pragma once

#include "ui/framework/ViewModel.h"

namespace Halvex {

class AvatarDisplay;
class ContainerInventoryUI;
class MoveHand;
class Text;

struct MainMenuViewModelFields {
    Ref<Halvex::AvatarDisplay> _avatarDisplay;
    Ref<ContainerInventoryUI> _containerInventory;
    Ref<Text> _levelText;
    Ref<Text> _displayNameText;
    Ref<SceneObject> _storeButton;
    Ref<SceneObject> _settingsButton;
    Ref<SceneObject> _dailyRewardsButton;
    Ref<SceneObject> _devMessagesButton;
    Ref<MoveHand> _moveHand;
    /// Above the steering track, for a level with a puck.
    Ref<SceneObject> _pushUpArrow;
};

/// The home screen: who is playing, which level is next, and the button that starts it.
class MainMenuViewModel : public Wired<MainMenuViewModelFields, ViewModel> {
public:
    const Ref<Halvex::AvatarDisplay>& AvatarDisplay() const { return _avatarDisplay; }
    void ShowDailyRewardsButton(bool show);

    void OnPlayPressed();
    void OnSettingsPressed();
    void OnStorePressed() {}
    void OnDailyRewardPressed();
    void OnDevMessagesPressed();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void ShowDisplayName();
    /// The tab menu shows the screen again once a restart has put the level in place.
    void ShowHowToDrive();
};

}  // namespace Halvex
