#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "social/profiles/HalvexProfile.h"

namespace Halvex {

class AvatarDisplay;
class OnlineStatusUI;
class ProfileBarWidgetArea;
class Text;

struct ProfileButtonWidgetFields {
    Ref<ProfileBarWidgetArea> _widgetArea;
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<Text> _displayNameText;
    Ref<OnlineStatusUI> _onlineStatus;
};

/// A bar that shows one player and what can be done with them. It follows their profile while it is enabled.
class ProfileButtonWidget : public Wired<ProfileButtonWidgetFields> {
public:
    enum class Mode { OwnProfile, NonFriend, Invite, Message, ClaimReward };

    void Init(SharedProfile profile, Action<const SharedProfile&> onOpenChatCallback);
    const SharedProfile& Profile() const { return _halvexProfile; }
    void Refresh();

    void OnPressed();
    void OnProfilePressed();
    void OnChatPressed() { Log::Error("Chat pressed"); }

private:
    void OnEnable() override;
    void OnDisable() override { _watching.reset(); }

    Mode CurrentMode() const;

    SharedProfile _halvexProfile;
    Action<const SharedProfile&> _onOpenChatCallback;
    std::optional<Owner> _watching;
};

}  // namespace Halvex
