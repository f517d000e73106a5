/*
 * Holds the widgets of the profile popup and the styles that decide which of them show. The owner
 * passes a profile in first, then a style it has worked out itself. The two are separate calls, so
 * a change of friendship needs a new style as well.
 */
#pragma once

#include "engine/scene/Component.h"
#include "social/profiles/HalvexProfile.h"

namespace Halvex {

class AvatarDisplay;
class Text;

// Player stands for anyone without friend data. The styles exclude each other, so one value
// settles all the buttons.
enum class ProfileStyle { SelfPlayer, Friend, PendingFriend, UnconfirmedFriend, Player };

struct ProfileUIControllerFields {
    Ref<Text> _titleText;
    Ref<Text> _playerIDTagText;
    Ref<Text> _playerIDText;
    Ref<Text> _userNameText;
    Ref<Text> _ownUserNameText;
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<SceneObject> _clanContainer;
    Ref<SceneObject> _addFriendButton;
    Ref<SceneObject> _inviteSentButton;
    Ref<SceneObject> _declineInviteButton;
    Ref<SceneObject> _chatButton;
    Ref<SceneObject> _ownProfileContainer;
    Ref<SceneObject> _otherProfileContainer;
};

/// Fills the profile popup in, and shows the buttons that suit who the player is to us.
class ProfileUIController : public Wired<ProfileUIControllerFields> {
public:
    void TitleAvatarSetup(const SharedProfile& profile);
    void ClanCheck();
    void ProfileType(ProfileStyle style);
    void CopyIDToClipboard();

private:
    // Empty until TitleAvatarSetup has run.
    SharedProfile _halvexProfile;
};

}  // namespace Halvex
