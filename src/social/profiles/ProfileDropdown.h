#pragma once

#include "social/profiles/HalvexProfile.h"
#include "ui/widgets/DropdownButtons.h"

namespace Halvex {

class ProfileDropdownButton;

struct ProfileDropdownOptionsFields {
    Ref<SceneObject> _reportButton;
    Ref<SceneObject> _blockButton;
    Ref<SceneObject> _removeFriendButton;
};

/// The menu of another player's profile: report, block and, for a friend, remove.
class ProfileDropdownOptions : public Wired<ProfileDropdownOptionsFields> {
public:
    /// Hides the button for the player's own profile.
    void Init(SharedProfile profile, ProfileDropdownButton& button);

    void ReportButton();
    void BlockButton();
    void RemoveFriendButton();

private:
    template <class Screen>
    void Open();

    SharedProfile _halvexProfile;
};

struct ProfileDropdownButtonFields {
    Ref<ProfileDropdownOptions> _options;
};

/// Opens that menu.
class ProfileDropdownButton : public Wired<ProfileDropdownButtonFields, DropdownButton> {
public:
    void Init(SharedProfile profile) { _options->Init(std::move(profile), *this); }
    void OnPressed();
};

}  // namespace Halvex
