/*
 * Loads one channel's history into a list of rows, then appends live messages until the chat is
 * changed or switched off. Show clears the old chat, puts up the cover and asks for the history;
 * ShowHistory fills `_data`, subscribes and fades the cover. `_showing` owns both the request and
 * the subscription, so resetting it cuts off whatever the old chat still waits for. Init has to
 * come before Show, since the list takes its rows from this object.
 */
#include "social/chat/ChatScroller.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "social/chat/ChatCellViewData.h"
#include "social/messaging/MessagingService.h"
#include "social/messaging/SeenService.h"
#include "ui/keyboard/KeyboardLift.h"

namespace Halvex {
namespace {

constexpr char FadeTweenID[] = "ChatFade";
/// What a bubble needs besides its text.
constexpr float BubbleHeight = 100;

}  // namespace

void ChatScroller::OnCreate() {
    _restPosition = Object().Get<AnchoredRect>()->AnchoredPosition();
}

void ChatScroller::OnDisable() {
    StopListening();
    LowerKeyboard();
}

void ChatScroller::Init() {
    _list->SetSource(*this);
}

void ChatScroller::Show(const std::string& channelID) {
    if (channelID.empty()) return Log::Error("NUll or empty channel ID passed into ChatScroller");

    StopListening();
    _channelID = channelID;
    _data.clear();
    // The list is reloaded directly, because this class's own Reload would show the empty note
    // while the history is still on its way.
    _list->Reload();
    _emptyNote->SetActive(false);
    // A finished fade leaves the cover inactive at alpha 0 and a killed one leaves it part-way, so
    // both are set back.
    _loadingCover->Object().SetActive(true);
    _loadingCover->SetAlpha(1);

    const Ref<Channel> channel = Service<MessagingService>::Get()->FindChannel(channelID);
    // The cover stays up and IsListening stays false, which lets FriendChatViewModel::Resume try
    // again.
    if (!channel) return Log::Error("The channel '{0}' could not be located", channelID);
    channel->GetHistoryFromServer({&_showing.emplace(), [this, channel] { ShowHistory(channel->History()); }}, {});
}

void ChatScroller::ShowHistory(const std::vector<RealtimeMessage>& history) {
    for (const RealtimeMessage& message : history) AddRow(message);
    Reload(1);
    // Subscribing comes after the history rows are in, as a message appended earlier would stand
    // above them.
    Service<MessagingService>::Get()->MessageHandler().OnReceivedChatMessage.Subscribe(
        &*_showing, [this](const RealtimeMessage& message) { OnReceivedChatMessage(message); });
    _isListening = true;
    StartRoutine(FadeCoverRoutine());
    // Whatever came while the history was on its way is listed with it.
    SeenShownMessages();
}

void ChatScroller::OnReceivedChatMessage(const RealtimeMessage& message) {
    if (message.Channel != _channelID) return;
    // Read before the reload, while the list still has its old length.
    const float scrollFactor = ScrollFactor();
    AddRow(message);
    Reload(scrollFactor);
    // What comes while the chat is open is read as it comes, and is not waiting for the player after a relaunch.
    SeenShownMessages();
}

void ChatScroller::SeenShownMessages() const {
    const Ref<Channel> channel = Service<MessagingService>::Get()->FindChannel(_channelID);
    if (!channel) return;
    SeenService& seen = *Service<SeenService>::Get();
    if (channel->Type() == Channel::ChannelType::Clan) {
        seen.SeenClanChat(_channelID);
    } else {
        seen.SeenFriendChat(_channelID);
    }
}

void ChatScroller::AddRow(const RealtimeMessage& message) {
    const auto row = std::make_shared<ChatCellViewData>(message);
    if (!row->CanDisplay) return;
    if (row->MessageType == MessageType::ChatTextMessage) row->CellHeight = CalculateTextMessageHeight(row->Message);
    _data.push_back(row);
}

void ChatScroller::Reload(float scrollFactor) {
    _list->Reload(scrollFactor);
    _emptyNote->SetActive(_data.empty());
}

float ChatScroller::ScrollFactor() const {
    // A chat that is still too short to scroll is at its end, and is to stay there as it grows.
    const bool scrolls = _list->Content().Size().y > _list->Rectangle().Size().y;
    return scrolls ? _list->ScrollFactor() : 1;
}

float ChatScroller::CalculateTextMessageHeight(const std::string& text) const {
    _measuringText->SetText(text);
    // Text that wraps to a height of 60 gives a cell of 60 + 100 = 160.
    return _measuringText->PreferredHeight(TextWidth) + BubbleHeight;
}

Routine ChatScroller::FadeCoverRoutine() {
    co_await Frames(2);
    TweenAlpha(*_loadingCover, 0, 0.2f).WithId(FadeTweenID).OnComplete({this, [this] {
                                                                            _loadingCover->Object().SetActive(false);
                                                                        }});
}

void ChatScroller::StopListening() {
    _showing.reset();
    _isListening = false;
    // The fade may still be waiting in its routine or already be running as a tween, so both are
    // stopped.
    StopAllRoutines();
    // By its target: the friend chat and the clan chat both have a fade of that id.
    KillTweens(*_loadingCover);
}

void ChatScroller::AdjustChatPositionForKeyboard(float keyboardHeight) {
    using namespace KeyboardLift;
    AnchoredRect& rect = *Object().Get<AnchoredRect>();
    float lift = 0;
    if (keyboardHeight > 0) {
        // The lift already in place is counted in, because the result is a lift from the rest
        // position and not a further step.
        const float clearance = keyboardHeight + Margin + rect.AnchoredPosition().y - _restPosition.y;
        // Held at 0 or above, since std::clamp needs an upper bound that is not below its lower
        // one.
        const float limit = std::max(0.0f, clearance - BottomOf(rect) - _list->Padding.Bottom);
        // With a clearance of 400, a view bottom of 100 and a padding of 20, the limit is 280.
        // Content that ends at 250 lifts the view by 150, at 50 by the full 280, and at 500 not at
        // all.
        lift = std::clamp(clearance - BottomOf(_list->Content()), 0.0f, limit);
        JumpToBottomOfScroller();
    }
    SlideTo(rect, {0, _restPosition.y + lift});
}

void ChatScroller::LowerKeyboard() {
    _keyboardRaised = false;
    KeyboardLift::SlideTo(*Object().Get<AnchoredRect>(), _restPosition);
}

float ChatScroller::CellSize(int row) const {
    return _data[row]->CellHeight;
}

SceneObject& ChatScroller::CellForRow(ListView& list, int row) {
    SceneObject& cell = list.TakeCell(_cellTemplate);
    cell.Get<ChatCellView>()->SetData(_data[row]);
    return cell;
}

}  // namespace Halvex
