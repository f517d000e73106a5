/*
 * Runs the chat's input bar: it sends what was typed and tells the scroller how much of the list
 * is covered. Init must come first, since it supplies the channel and the scroller and hides the
 * buttons that the Show methods then reveal one by one. Pressing the message button focuses the
 * field and starts a delayed lift; sending, deselecting or disabling the area undoes it through
 * LowerKeyboard.
 */
#include "social/chat/ChatInputArea.h"

#include "base/Text.h"
#include "core/Service.h"
#include "core/titledata/TitleDataService.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/TextField.h"
#include "online/player/ClientPlayerInfo.h"
#include "shared/SharedGameConsts.h"
#include "shared/social/PlayerTexts.h"
#include "social/chat/ChatScroller.h"
#include "social/messaging/MessagingService.h"
#include "ui/keyboard/KeyboardLift.h"

namespace Halvex {

void ChatInputArea::Init(std::string channelID, ChatScroller& chatScroller) {
    // What was typed for one player must not go to the next.
    if (channelID != _channelID) _inputField->SetText("");
    // Must follow the comparison above, which needs both the old and the new id. With an unchanged
    // channel the draft stays in the field.
    _channelID = std::move(channelID);
    _chatScroller = chatScroller;
    _inputField->SetCharacterLimit(SharedGameConsts::MAX_TEXT_MESSAGE_LENGTH);
    for (const Ref<SceneObject>& button : {_messageButton, _emotesButton, _battleButton}) button->SetActive(false);
}

void ChatInputArea::ShowMessageButton(Action<> onPressed, Action<> onSent) {
    if (!TitleDataService::HalvexTitleData()->Features.MessagingFeatures.AllowTextMessaging) return;
    _messageButton->SetActive(true);
    _onMessagePressed = std::move(onPressed);
    _onMessageSent = std::move(onSent);
}

void ChatInputArea::ShowEmoteButton(Action<> onPressed) {
    if (!TitleDataService::HalvexTitleData()->Features.MessagingFeatures.AllowEmotes) return;
    _emotesButton->SetActive(true);
    _onEmotesPressed = std::move(onPressed);
}

void ChatInputArea::ShowBattleButton(Action<> onPressed) {
    if (!TitleDataService::HalvexTitleData()->Features.MultiplayerFeatures.AllowPVP) return;
    _battleButton->SetActive(true);
    _onBattlePressed = std::move(onPressed);
}

void ChatInputArea::SendMessage() {
    // The backend refuses a message with control characters, and the field lets some of them through.
    const std::string message = WithoutControlCharacters(_inputField->Value(), TextPlace::Chat);
    // A message that is blank once cleaned is not sent, and the sent callback does not run, but
    // the keyboard is lowered all the same.
    if (!IsBlank(message)) {
        MessageSender& sender = Service<MessagingService>::Get()->MessageSender();
        sender.PublishChatMessage(_channelID, ClientPlayerInfo::TitlePlayerID(), message);
        _inputField->SetText("");
        _onMessageSent();
    }
    LowerKeyboard();
}

void ChatInputArea::LowerKeyboard() {
    _keyboardRaised = false;
    // Stops a lift that is still waiting, which would otherwise move the list up after the
    // keyboard had gone.
    StopAllRoutines();
    // The scroller is unset until Init has run.
    if (_chatScroller) _chatScroller->AdjustChatPositionForKeyboard(0);
}

void ChatInputArea::OnMessagePressed() {
    // The exchange sets the flag and returns its old value, so further presses do nothing until
    // LowerKeyboard clears it.
    if (std::exchange(_keyboardRaised, true)) return;
    PlaySound("MessageButton");
    _inputField->Focus();
    StartRoutine(LiftRoutine());
}

Routine ChatInputArea::LiftRoutine() {
    // The height is read only after the keyboard has had time to open.
    co_await Seconds(KeyboardLift::OpeningSeconds);
    // With a keyboard of 300 and an input area 80 high, 380 is covered. A height of 0 means that
    // nothing is covered, so the area's own height is left out as well.
    const float keyboard = KeyboardLift::KeyboardHeight();
    // This area comes to stand on the keyboard, and would hide the last message just as well.
    const float covered = keyboard > 0 ? keyboard + Object().Get<AnchoredRect>()->Size().y : 0;
    _chatScroller->AdjustChatPositionForKeyboard(covered);
}

// Toggles the panel: the list makes way up to the panel's top edge when it opens and returns to 0
// when it closes.
void ChatInputArea::OnEmotePressed() {
    SceneObject& panel = _emotesPanel->Object();
    const bool opening = !panel.IsActiveSelf();
    panel.SetActive(opening);

    // A quick second press can interrupt a wobble halfway. Ending it and restoring the scale keeps
    // the panel from being left at an odd size.
    KillTweens(panel);
    panel.SetLocalScale(1);
    if (opening) WobbleScale(panel, Punch{.Amount = Vec3(0.05f), .Duration = 0.5f, .Vibrato = 6, .Elasticity = 0.5f});

    const Vec3 topLeft = panel.Get<AnchoredRect>()->WorldCorners()[1];
    _chatScroller->AdjustChatPositionForKeyboard(opening ? KeyboardLift::HeightOf(topLeft) : 0);
    PlaySound("GenericTwoTone", opening ? 1.1f : 0.85f);
}

void ChatInputArea::OnDisable() {
    // The flag keeps an area that never raised the keyboard from resetting the list's position.
    if (_keyboardRaised) LowerKeyboard();
}

}  // namespace Halvex
