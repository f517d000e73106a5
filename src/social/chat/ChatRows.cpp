/*
 * Draws the rows of a chat. ChatCellView picks one of its three views by message type, and that
 * view fills itself from the row data and asks the profile cache for the player. Name and avatar
 * may arrive later, so each view first shows a placeholder. The views are set up again for other
 * rows, so every Init and SetData must overwrite or hide what the previous row left behind.
 */
#include "social/chat/ChatRows.h"

#include "core/Service.h"
#include "core/time/DateTimeUtils.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Text.h"
#include "online/account/ProfileService.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/Abridged.h"
#include "social/chat/ChatCellViewData.h"
#include "social/clans/ClanBadge.h"
#include "social/clans/HalvexClan.h"
#include "social/messaging/MessageHandlers.h"
#include "social/profiles/ProfileCache.h"
#include "ui/avatars/AvatarDisplay.h"

namespace Halvex {
namespace {

void Bounce(SceneObject& object, float amount) {
    // Without ending the earlier tween and resetting the scale, a bounce that starts during
    // another would begin from a distorted size.
    KillTweens(object);
    object.SetLocalScale(1);
    WobbleScale(object, Punch{.Amount = Vec3(amount), .Duration = 0.5f, .Vibrato = 6, .Elasticity = 0.5f});
}

ProfileCache& Profiles() {
    return Service<ProfileService>::Get()->ProfileCache();
}

}  // namespace

void ChatBubbleMessage::Init(const SharedChatRow& data, const std::string& playerID) {
    // Kept in a field because the time text is written again later, by the timer and on a change
    // of language. It has to be set before ShowTime reads it.
    _sentTime = data->SentTime();
    Object().SetActive(true);
    _messageText->SetText(data->Message);
    ShowTime();

    // Set before the lookup, so that a profile which is answered at once is not overwritten by the
    // placeholder.
    _nameText->SetTerm("connecting");
    const auto onProfile = [this](const SharedProfile& profile) {
        _nameText->SetText(profile->DisplayName());
        _avatarDisplay->Init(profile);
    };
    // Replaces the request object of the previous lookup, so the callback for this row is tied to
    // a new one and not to that of a row the bubble showed before.
    Profiles().GetPlayerFromCache(playerID, {&_profileRequest.emplace(), onProfile});

    // The row data remembers that it has been animated, not the bubble, so a row that scrolls out
    // and back in does not bounce again.
    if (!data->TakeArrivalAnimation()) return;
    Bounce(_avatarDisplay->Object(), 0.1f);
    Bounce(*_container, 0.05f);
}

void ChatBubbleMessage::OnCreate() {
    Localization::Get().OnLanguageChanged.Subscribe(this, &ChatBubbleMessage::ShowTime);
}

Routine ChatBubbleMessage::TimerRoutine() {
    while (true) {
        // The text is worked out anew each minute from the unchanged _sentTime.
        co_await Seconds(60);
        ShowTime();
    }
}

void ChatBubbleMessage::ShowTime() {
    _timeText->SetText(DateTimeUtils::GetPrettyDateLocalized(_sentTime).value_or(""));
}

void ChatClanNotification::Init(ChatClanNotificationType type, const SharedChatRow& data,
                                const std::string& titlePlayerID) {
    Object().SetActive(true);
    // Stands in for the name until the profile comes, and also resets which of avatar and badge is
    // visible.
    SetText(type, "...");
    const auto onProfile = [this, type](const SharedProfile& profile) {
        SetText(type, profile->DisplayName());
        _avatarDisplay->Init(profile);
    };
    Profiles().GetPlayerFromCache(titlePlayerID, {&_profileRequest.emplace(), onProfile});
    if (data->TakeArrivalAnimation()) Bounce(*_container, 0.1f);
}

void ChatClanNotification::OnCreate() {
    // Runs the whole SetText again with the stored values, as the sentence is put together from
    // translated parts. Here the argument is the _displayName field itself, which SetText then
    // assigns to itself without harm.
    Localization::Get().OnLanguageChanged.Subscribe(this, [this] { SetText(_type, _displayName); });
}

void ChatClanNotification::SetText(ChatClanNotificationType type, const std::string& displayName) {
    _type = type;
    _displayName = displayName;
    const auto tellOfPlayer = [&](std::string_view term, std::string_view emoji) {
        // Only the quoted name goes through the format string; the translation is appended, so
        // braces in it are not read as placeholders. A name of 15 units such as "Maximilian-1234"
        // appears as 'Maximilian-1...'.
        _text->SetText(fmt::format("'{0}' ", AbridgedName(displayName)).append(Translate(term)).append(emoji));
        _avatarDisplay->Object().SetActive(true);
    };
    // Both pictures are hidden first, and each case shows the one it needs. Otherwise a view that
    // last told of a new clan would keep its badge beside a player's avatar.
    _avatarDisplay->Object().SetActive(false);
    _clanBadge->Object().SetActive(false);

    switch (type) {
        case ChatClanNotificationType::Join: return tellOfPlayer("joined-the-team", " 💪");
        case ChatClanNotificationType::Leave: return tellOfPlayer("left-the-team", " 👋");
        case ChatClanNotificationType::Kick: return tellOfPlayer("kicked-from-the-team", " 🦶");
        case ChatClanNotificationType::Created:
            _text->SetText(Translate("team-created") + " 🎉");
            _clanBadge->Object().SetActive(true);
            // The badge comes from the local player's current clan, not from the message, and is
            // left as it was when there is no clan.
            if (const SharedClan& clan = LocalPlayer().HalvexClan()) _clanBadge->Init(clan->ClanBadgeConfig());
            return;
    }
    // Reached only with a value outside the four cases, since each of them returns.
    _text->SetText("?");
}

void ChatCellView::SetData(const SharedChatRow& data) {
    // All three are hidden before the choice, because only the chosen view's Init makes itself
    // visible again. For Unknown and Emoji the cell therefore stays empty.
    _ownBubble->Object().SetActive(false);
    _otherBubble->Object().SetActive(false);
    _clanNotification->Object().SetActive(false);

    using enum ChatClanNotification::ChatClanNotificationType;
    const std::string playerID = PayloadText(data->Payload, SharedMessagingUtils::PlayerIDKey).value_or("");
    // The payload carries a title player id, so it has to be compared with the local title id and
    // not with the master id that names channels. A payload without an id is treated as an empty
    // one.
    const bool isOurs = playerID == ClientPlayerInfo::TitlePlayerID();
    switch (data->MessageType) {
        case MessageType::Unknown: return Log::Error("Unknown message type in ChatCellView!");
        case MessageType::ChatTextMessage: return (isOurs ? _ownBubble : _otherBubble)->Init(data, playerID);
        case MessageType::JoinClan: return _clanNotification->Init(Join, data, playerID);
        case MessageType::LeaveClan: return _clanNotification->Init(Leave, data, playerID);
        case MessageType::ClanCreated: return _clanNotification->Init(Created, data, playerID);
        case MessageType::Emoji: return;
    }
}

}  // namespace Halvex
