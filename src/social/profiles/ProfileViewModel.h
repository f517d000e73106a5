/*
 * Declares the profile popup and the state it keeps between calls. Show opens it for a profile,
 * while RefreshUI and Init only redraw it. The profile stored by the last redraw is the one its
 * buttons act on.
 */
#pragma once

#include <optional>

#include "social/profiles/ProfileUIController.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class ProfileDropdownButton;

struct ProfileViewModelFields {
    Ref<ProfileDropdownButton> _dropdownButton;
    Ref<ProfileUIController> _profileUIController;
};

/// The popup that shows any player's profile, and sends, answers or takes back a friend request.
class ProfileViewModel : public Wired<ProfileViewModelFields, Popup> {
public:
    void Show(const SharedProfile& profile);
    bool ProfileOpen() const { return _profileOpen; }
    void RefreshUI(const SharedProfile& profile);
    // Neither opens the popup nor subscribes to updates of the profile; Show does both.
    void Init(const SharedProfile& profile) { RefreshUI(profile); }

    void EditProfileNameButton();
    void OnAddFriendButtonPressed();
    void OnDeclineFriendInvitePressed();
    void OnRetractFriendInvitePressed();
    void OnChatButtonPressed() { Log::Error("OnChatButtonPressed()"); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnHidePopup() override;

    ProfileStyle Style() const;

    SharedProfile _halvexProfile;
    // Holds a value from Show until the popup hides, and owns the subscription to the shown
    // profile.
    std::optional<Owner> _watching;
    // Taken from Showing() at each redraw and cleared on hiding.
    bool _profileOpen = false;
};

}  // namespace Halvex
