#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Halvex {

class ChatScroller;
class TextField;

/// One emote on offer. Emotes cannot be sent yet.
class EmoteButton : public Component {};

/// Offers the emotes.
class EmotesSelectPanel : public Component {
public:
    void OnEmotePressed() {}
};

struct ChatInputAreaFields {
    Ref<TextField> _inputField;
    Ref<EmotesSelectPanel> _emotesPanel;
    /// Holds the text field, and the button that sends.
    Ref<SceneObject> _messageButton;
    Ref<SceneObject> _emotesButton;
    Ref<SceneObject> _battleButton;
};

/// Where the player types into a chat. It has the chat's list make way for the keyboard.
class ChatInputArea : public Wired<ChatInputAreaFields> {
public:
    /// Hides all three buttons.
    void Init(std::string channelID, ChatScroller& chatScroller);

    // Each only where the title data allows it.
    void ShowMessageButton(Action<> onPressed = {}, Action<> onSent = {});
    void ShowEmoteButton(Action<> onPressed);
    void ShowBattleButton(Action<> onPressed);

    void SendMessage();
    void LowerKeyboard();

    void OnMessagePressed();
    void OnEmotePressed();
    void OnBattlePressed() {}
    void OnDeselectInputField() { LowerKeyboard(); }
    void OnInputFieldComplete() { SendMessage(); }

private:
    void OnDisable() override;
    Routine LiftRoutine();

    std::string _channelID;
    Ref<ChatScroller> _chatScroller;
    Action<> _onMessagePressed;
    Action<> _onMessageSent;
    Action<> _onEmotesPressed;
    Action<> _onBattlePressed;
    bool _keyboardRaised = false;
};

}  // namespace Halvex
