#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/ListView.h"
#include "social/chat/ChatRows.h"

namespace Halvex {

class CanvasGroup;

inline namespace ClientServerShared {
struct RealtimeMessage;
}

struct ChatScrollerFields {
    Ref<ListView> _list;
    ObjectTemplate _cellTemplate;
    Ref<CanvasGroup> _loadingCover;
    /// Shown while the chat has no rows.
    Ref<SceneObject> _emptyNote;
    /// Never shown; it has the style of a bubble's text.
    Ref<Text> _measuringText;
};

/// One channel's messages as a list: its history first, behind a cover, and then each new one as it comes.
class ChatScroller : public Wired<ChatScrollerFields>, public ListSource {
public:
    /// At which a bubble's text wraps.
    static constexpr float TextWidth = 474;

    void Init();
    void Show(const std::string& channelID);
    /// From the arrival of the history until it is switched off.
    bool IsListening() const { return _isListening; }
    float CalculateTextMessageHeight(const std::string& text) const;

    void JumpToBottomOfScroller() { _list->SetNormalizedPosition(0); }
    bool ChatScrollAtBottom() const { return ScrollFactor() > 0.95f; }

    /// In canvas units from the bottom of the screen. It rises only as far as its last row needs.
    void AdjustChatPositionForKeyboard(float keyboardHeight);
    bool KeyboardRaised() const { return _keyboardRaised; }
    void RaiseKeyboard() { _keyboardRaised = true; }
    void LowerKeyboard();
    void OnSelectInputField() { RaiseKeyboard(); }
    void OnDeselectInputField() { LowerKeyboard(); }
    void OnInputFieldComplete() {}

    int NumberOfCells() const override { return static_cast<int>(_data.size()); }
    float CellSize(int row) const override;
    SceneObject& CellForRow(ListView& list, int row) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void ShowHistory(const std::vector<RealtimeMessage>& history);
    void OnReceivedChatMessage(const RealtimeMessage& message);
    void AddRow(const RealtimeMessage& message);
    void SeenShownMessages() const;
    void Reload(float scrollFactor);
    float ScrollFactor() const;
    Routine FadeCoverRoutine();
    void StopListening();

    std::string _channelID;
    std::vector<SharedChatRow> _data;
    /// Owns the history request and the subscription of the channel that is shown.
    std::optional<Owner> _showing;
    bool _isListening = false;
    Vec2 _restPosition;
    bool _keyboardRaised = false;
};

}  // namespace Halvex
