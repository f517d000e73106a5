/*
 * Shows one player's picture, flag, level and social mark, and opens their profile when pressed.
 * Init draws what the profile already holds and asks the avatar service for the picture. That
 * answer and the service's update event both arrive at OnAvatarUpdated, which lets through only
 * the player now shown and hands over to OnAvatarReady. While disabled, the display is not
 * subscribed to the event.
 */
#include "ui/avatars/AvatarDisplay.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "core/config/FlagsConfig.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/friends/PlayerFriend.h"
#include "social/profiles/HalvexProfile.h"
#include "social/profiles/ProfileViewModel.h"
#include "ui/avatars/AvatarService.h"
#include "ui/avatars/PlayerHue.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void AvatarDisplay::OnCreate() {
    // If a picture was set before this runs, the spinner stays hidden.
    _loadingSpinner->SetActive(!_avatarReady);
}

void AvatarDisplay::OnEnable() {
    // The service may be absent, so it is tested here and again when unsubscribing.
    if (const auto avatars = Service<AvatarService>::Get()) {
        avatars->OnAvatarUpdated.Subscribe(this, &AvatarDisplay::OnAvatarUpdated);
    }
}

void AvatarDisplay::OnDisable() {
    if (const auto avatars = Service<AvatarService>::Get()) avatars->OnAvatarUpdated.Unsubscribe(this);
}

void AvatarDisplay::Init(std::shared_ptr<HalvexProfile> halvexProfile) {
    _halvexProfile = std::move(halvexProfile);
    if (!_halvexProfile) return;

    // The old picture is cleared before the request. Done afterwards, it would wipe a picture that
    // came at once.
    _playerAvatarImage->SetSprite({});
    _loadingSpinner->SetActive(true);
    // A recycled row may show someone else by the time the picture comes.
    const std::string id = _halvexProfile->TitlePlayerID();
    Service<AvatarService>::Get()->GetAvatarForPlayer(
        id, {this, [this, id](const AvatarPicture& picture) { OnAvatarUpdated(id, picture); }});
    _playerAvatarFlag->SetSprite(ConfigFinder::Instance()->FlagsConfig()->GetFlag(_halvexProfile->CountryCode()));
    _levelText->SetNumber(_halvexProfile->Level());
}

void AvatarDisplay::OnAvatarReady(const AvatarPicture& texture) {
    _loadingSpinner->SetActive(false);
    _playerAvatarImage->SetSprite(texture);
    _avatarReady = true;
    // The background tint comes from the master player id and not from the picture, at full
    // saturation and brightness.
    _avatarBG->SetTint(Color::FromHsv({static_cast<float>(PlayerHue(_halvexProfile->MasterPlayerID())), 1, 1}));

    const auto& friendData = _halvexProfile->PlayerFriend();
    const bool isOnFacebook = friendData && friendData->FriendInfo().IsOnFacebook;
    // The mark needs a friend on Facebook, a picture address and a place in our friends list. The
    // search through that list comes last, so it is skipped when either of the others fails.
    _socialConnectImage->SetActive(isOnFacebook && !_halvexProfile->AvatarURL().empty() && CheckProfileConnection());
}

// Compares title player ids entry by entry and does not use the list's own keys. Our own profile
// never counts as connected.
bool AvatarDisplay::CheckProfileConnection() const {
    if (!_halvexProfile || _halvexProfile->IsOurProfile()) return false;
    const auto isShown = [this](const auto& entry) {
        return entry.second->TitlePlayerID() == _halvexProfile->TitlePlayerID();
    };
    return std::ranges::any_of(LocalFriends().Friends(), isShown);
}

// Updates for other players are ignored here. The test also makes sure that a profile is set,
// which OnAvatarReady dereferences without checking.
void AvatarDisplay::OnAvatarUpdated(const std::string& titlePlayerID, const AvatarPicture& avatarTexture) {
    if (_halvexProfile && _halvexProfile->TitlePlayerID() == titlePlayerID) OnAvatarReady(avatarTexture);
}

void AvatarDisplay::OnPressed() {
    // Until Init has been given a profile, a press has nothing to open and makes no sound.
    if (!_halvexProfile) return;
    OpenScreen<ProfileViewModel>(_halvexProfile);
    PlaySound("GenericWhoosh");
}

}  // namespace Halvex
