/*
 * Decides what the menu on a player's profile offers and leads from each entry to its screen. Init
 * keeps the profile, and every entry passes that same profile on through Open, which also hides
 * the menu. Init therefore has to run before an entry can be pressed.
 */
#include "social/profiles/ProfileDropdown.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "social/friends/PlayerActionPopups.h"
#include "social/friends/PlayerFriend.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void ProfileDropdownOptions::Init(SharedProfile profile, ProfileDropdownButton& button) {
    _halvexProfile = std::move(profile);
    const auto& player = _halvexProfile->PlayerFriend();
    _reportButton->SetActive(true);
    _blockButton->SetActive(true);
    // The friend record may be absent, so it is tested before its status is read. A request still
    // pending does not bring up this entry either.
    _removeFriendButton->SetActive(player && player->FriendStatus() == FriendStatus::Friend);
    button.Object().SetActive(!_halvexProfile->IsOurProfile());
}

template <class Screen>
void ProfileDropdownOptions::Open() {
    OpenScreen<Screen>(_halvexProfile);
    Object().SetActive(false);
}

void ProfileDropdownOptions::ReportButton() {
    Open<ReportViewModel>();
}

void ProfileDropdownOptions::BlockButton() {
    Open<BlockPlayerViewModel>();
}

void ProfileDropdownOptions::RemoveFriendButton() {
    Open<RemoveFriendViewModel>();
}

void ProfileDropdownButton::OnPressed() {
    PlaySound("GenericClick");
    DropdownButton::OnPressed();
}

}  // namespace Halvex
