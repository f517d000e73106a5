/*
 * Fills the home screen from the services when it is shown and passes its button presses on to
 * them. What the title data decides is set once in OnStart, while the level, name, avatar,
 * containers and steering hint are read afresh in OnShow. The name has a second path, a
 * subscription made in OnCreate that writes it again when client data has been saved.
 */
#include "ui/menu/MainMenuViewModel.h"

#include "core/titledata/TitleDataService.h"
#include "economy/daily/DailyRewardsService.h"
#include "economy/pinatas/ContainerInventoryUI.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/presentation/MoveHand.h"
#include "gameplay/run/GameController.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/mail/MailPopup.h"
#include "social/notifications/NotificationService.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/framework/UIService.h"
#include "ui/settings/SettingsViewModel.h"

namespace Halvex {
namespace {

/// Tells the player when there is none.
bool RequireConnection() {
    const bool connected = Service<NetworkService>::Get()->HasConnectivity();
    if (!connected) ShowFeedback("Offline!");
    return connected;
}

}  // namespace

// A rename from the profile popup happens in front of the home screen, which is not shown again after it.
void MainMenuViewModel::OnCreate() {
    LocalPlayer().ClientEntityData().OnClientEntityDataSaved.Subscribe(this, &MainMenuViewModel::ShowDisplayName);
}

void MainMenuViewModel::OnStart() {
    const TDMajorFeatures features = TitleDataService::HalvexTitleData()->Features.MajorFeatures;
    _storeButton->SetActive(features.Store.IsLive());
    _devMessagesButton->SetActive(false);
    // The button here and the tab are alternatives: when the tab menu offers the settings, this
    // one goes.
    _settingsButton->SetActive(!features.Settings.ShowInTabMenu);
    // Off until ShowDailyRewardsButton turns it on.
    _dailyRewardsButton->SetActive(false);
}

void MainMenuViewModel::OnShow() {
    ViewModel::OnShow();
    _levelText->SetText(fmt::format("Level {0}", Service<GameController>::Get()->Level()));
    ShowDisplayName();
    _avatarDisplay->Init(LocalPlayer().HalvexProfile());
    _containerInventory->RefreshContainers();
    ShowHowToDrive();
}

void MainMenuViewModel::ShowDisplayName() {
    _displayNameText->SetText(LocalPlayer().HalvexProfile()->DisplayName());
}

void MainMenuViewModel::ShowDailyRewardsButton(bool show) {
    _dailyRewardsButton->SetActive(show);
}

void MainMenuViewModel::ShowHowToDrive() {
    // There may be no active level yet; that counts as a level without a puck, so the arrow is
    // hidden and the hand does not push up.
    const Ref<Level> level = Service<LevelController>::Get()->ActiveLevel();
    // The arrow and the hand take the same flag, so the two hints cannot disagree.
    const bool hasPuck = level && level->HasPuck();
    _pushUpArrow->SetActive(hasPuck);
    _moveHand->SetPushesUp(hasPuck);
}

void MainMenuViewModel::OnPlayPressed() {
    Service<GameController>::Get()->BeginGame();
}

void MainMenuViewModel::OnSettingsPressed() {
    OpenScreen<SettingsViewModel>();
}

void MainMenuViewModel::OnDailyRewardPressed() {
    if (RequireConnection()) Service<DailyRewardsService>::Get()->ShowDailyRewards();
}

void MainMenuViewModel::OnDevMessagesPressed() {
    if (RequireConnection()) OpenScreen<MailPopup>();
    // Plays whether or not there is a connection, so an offline press gives both the feedback and
    // the sound.
    PlaySound("OpenMail");
}

}  // namespace Halvex
