#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "engine/scene/Component.h"

// The list uses its cells over and over, so each `Init` ends the profile request of the row shown before.
namespace Halvex {

class AvatarDisplay;
class ClanBadge;
class HalvexProfile;
class Text;
struct ChatCellViewData;

using SharedChatRow = std::shared_ptr<ChatCellViewData>;

struct ChatBubbleMessageFields {
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<SceneObject> _container;
    Ref<Text> _nameText;
    Ref<Text> _timeText;
    Ref<Text> _messageText;
};

/// What one player said, with who they are and how long ago it was.
class ChatBubbleMessage : public Wired<ChatBubbleMessageFields> {
public:
    void Init(const SharedChatRow& data, const std::string& playerID);

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(TimerRoutine()); }
    Routine TimerRoutine();
    void ShowTime();

    DateTime _sentTime;
    std::optional<Owner> _profileRequest;
};

struct ChatClanNotificationFields {
    Ref<SceneObject> _container;
    Ref<Text> _text;
    Ref<AvatarDisplay> _avatarDisplay;
    Ref<ClanBadge> _clanBadge;
};

/// A line that tells of something that happened to the clan.
class ChatClanNotification : public Wired<ChatClanNotificationFields> {
public:
    enum class ChatClanNotificationType { Join, Leave, Kick, Created };

    void Init(ChatClanNotificationType type, const SharedChatRow& data, const std::string& titlePlayerID);

private:
    void OnCreate() override;
    void SetText(ChatClanNotificationType type, const std::string& displayName);

    ChatClanNotificationType _type = ChatClanNotificationType::Created;
    std::string _displayName;
    std::optional<Owner> _profileRequest;
};

struct ChatCellViewFields {
    Ref<ChatBubbleMessage> _ownBubble;
    Ref<ChatBubbleMessage> _otherBubble;
    Ref<ChatClanNotification> _clanNotification;
};

/// A cell of the chat list, which shows whichever of its three forms a row needs.
class ChatCellView : public Wired<ChatCellViewFields> {
public:
    void SetData(const SharedChatRow& data);
};

}  // namespace Halvex
