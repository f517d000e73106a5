/*
 * Lays out the friend chat and the clan chat, which share one frame and differ in their headers.
 * Chat stacks the message sheet, the input area and the header, and binds the scroller and input
 * area into the wiring of the view model that asked for them. The scroller gets a cell template
 * that holds every form a message can take, each hidden at first. Events of the text field are
 * connected only once the input row has been built.
 */
#include "content/screens/ChatScreens.h"

#include "content/kit/AvatarPiece.h"
#include "content/kit/Kit.h"
#include "content/screens/ClanScreens.h"
#include "content/screens/SocialPieces.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "social/chat/ChatInputArea.h"
#include "social/chat/ChatScroller.h"
#include "social/chat/ClanChatViewModel.h"
#include "social/chat/FriendChatViewModel.h"
#include "social/clans/ClanBadge.h"
#include "social/clans/ClanInfoArea.h"
#include "social/profiles/OnlineStatusUI.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/keyboard/RaiseUIOnKeyboard.h"

namespace Halvex {
namespace {

using namespace Kit;

constexpr float HeaderHeight = 170;
constexpr float InputHeight = 128;
// Used for the padding as well as for the bubble's width, so that the text keeps exactly
// ChatScroller::TextWidth.
constexpr float BubblePadding = 30;
constexpr Color OwnBubbleColor = Color::Hex(0xC9E5FF);

// Serves both the bubbles and the scroller's hidden measuring text. They have to share font size
// and wrapping, or the measured heights would not fit the messages shown.
Piece MessageText() {
    return Paragraph().Named("Message").FontSize(42).Aligned(Align::TopLeft).BreaksWords();
}

// Our own messages sit on the right in blue, those of others on the left; the flag is captured by
// value, so the builders don't depend on this call's parameter.
Piece Bubble(bool ours) {
    const auto layout = [ours](ChatBubbleMessage& message) {
        auto& fields = message.Wiring();
        const Piece byline = Row({
            Label()
                .Named("Sender")
                .FontSize(32)
                .Tint(Theme::Blue)
                .Aligned(Align::Left)
                .Ellipsis()
                .Flex()
                .Bind(fields._nameText),
            Caption().Named("Time").FontSize(28).MaxWidth(220).Bind(fields._timeText),
        });
        // Around the text come a byline of 44, a gap of 6 and a padding of 20 above and below, so
        // a bubble needs 90 more than the height of its text.
        const Piece bubble = Column({byline.Height(44), MessageText().Flex().Bind(fields._messageText)})
                                 .Gap(6)
                                 .Padding({BubblePadding, 20})
                                 .Backed(ours ? OwnBubbleColor : Theme::Mist, Theme::CardRadius);
        // The avatar takes the top corner on the bubble's own side, and the inset of 144 on that
        // side keeps the bubble clear of it.
        const Vec2 corner = ours ? Align::TopRight : Align::TopLeft;
        return Stack({
            Avatar(Theme::TouchSize).At(corner, {0, -4}).Bind(fields._avatarDisplay),
            bubble.Fill(ours ? Insets(0, 0, 144, 0) : Insets(144, 0, 0, 0)).Bind(fields._container),
        });
    };
    // From top to bottom of its row, on its own side.
    const auto takeSide = [ours](SceneObject& object) {
        // The same 144 is counted in the width. If TextWidth were 700, the width would be 904: our
        // bubble then spans -904 to 0 from the right edge, the other 0 to 904 from the left.
        const float side = ours ? 1 : 0, width = ChatScroller::TextWidth + 2 * BubblePadding + 144;
        AnchoredRect& rect = *object.Get<AnchoredRect>();
        rect.SetAnchors({side, 0}, {side, 1});
        rect.SetOffsets({-width * side, 0}, {width * (1 - side), 0});
    };
    return Compose<ChatBubbleMessage>(layout).Do(takeSide).Hidden();
}

Piece ClanLine(ChatClanNotification& line) {
    auto& fields = line.Wiring();
    const Piece row = Row({
        PlainAvatar(84).Bind(fields._avatarDisplay),
        ClanShield(84).Bind(fields._clanBadge),
        Caption().Named("ClanEvent").MaxWidth(700).Bind(fields._text),
    });
    return Stack({row.Bind(fields._container)}).Fill().Hidden();
}

// All three forms lie in one stack and start hidden, so a cell can turn from one kind of message
// to another by showing a different part, without being rebuilt.
Piece ChatCell(ChatCellView& cell) {
    auto& fields = cell.Wiring();
    return Stack({
        Bubble(true).Bind(fields._ownBubble),
        Bubble(false).Bind(fields._otherBubble),
        Compose<ChatClanNotification>(ClanLine).Bind(fields._clanNotification),
    });
}

Piece Messages(ChatScroller& scroller) {
    auto& fields = scroller.Wiring();
    // The cell is kept as a template and is not part of the stack below, so it doesn't appear in
    // the chat itself.
    fields._cellTemplate = Compose<ChatCellView>(ChatCell).AsTemplate();
    // Later pieces lie over earlier ones, which puts the loading cover on top of the list and the
    // empty note.
    return Stack({
        List().Fill({24, 4}).Bind(fields._list),
        EmptyNote("chat", Paragraph(Term("chat-empty"))).Width(800).Hidden().Bind(fields._emptyNote),
        Stack({Spinner()})
            .Backed(Theme::Paper, Theme::CardRadius)
            .With<CanvasGroup>()
            .Fill({12, 0})
            .Bind(fields._loadingCover),
        MessageText().Hidden().Bind(fields._measuringText),
    });
}

Piece Emotes() {
    const Piece emote = Picture("items/emote-wave").Size(140).With<EmoteButton>();
    // The bottom offset is the input area's height plus a gap, so the open panel stands clear of
    // the buttons.
    return Card({emote}, Theme::Paper).With<EmotesSelectPanel>().Height(200).AlongBottom({0, InputHeight + Theme::Gap});
}

Piece InputArea(ChatInputArea& area) {
    // Runs through Do on the finished row, because it reads the input field that Bind stores while
    // the row is being built. Run any earlier, it would find no field to subscribe to.
    const auto connect = [&area](SceneObject& object) {
        auto& lift = object.Add<RaiseUIOnKeyboard>();
        TextField& field = *area.Wiring()._inputField;
        // The chat area is subscribed ahead of the keyboard lift, both on selecting and on
        // deselecting the field.
        field.OnSelected.Subscribe(&area, &ChatInputArea::OnMessagePressed);
        field.OnSelected.Subscribe(&lift, &RaiseUIOnKeyboard::RaiseKeyboard);
        field.OnDeselected.Subscribe(&area, &ChatInputArea::OnDeselectInputField);
        field.OnDeselected.Subscribe(&lift, &RaiseUIOnKeyboard::LowerKeyboard);
        field.OnSubmitted.Subscribe(&area, &ChatInputArea::OnInputFieldComplete);
    };
    auto& fields = area.Wiring();
    // The field and the send button form one piece, which is bound as a whole to _messageButton;
    // hiding or moving that field's object therefore affects both.
    const Piece message = Row({
        InputField("Message", Term("chat-placeholder")).Flex().Bind(fields._inputField),
        IconButton("Send", "send", Theme::Green).OnPress(area, &ChatInputArea::SendMessage),
    });
    const Piece row = Row({
        IconButton("Emotes", "emote", Theme::Orange)
            .OnPress(area, &ChatInputArea::OnEmotePressed)
            .Bind(fields._emotesButton),
        IconButton("Battle", "battle", Theme::Red)
            .OnPress(area, &ChatInputArea::OnBattlePressed)
            .Bind(fields._battleButton),
        message.Flex().Bind(fields._messageButton),
        Emotes().Floating().Hidden().Bind(fields._emotesPanel),
    });
    return row.Do(connect);
}

/// The header comes last, so that a menu that drops from it lies over the messages.
Piece Chat(Piece header, Ref<ChatScroller>& scroller, Ref<ChatInputArea>& inputArea) {
    // The sheet keeps 170 + 36 = 206 free at the top and 128 + 36 = 164 at the bottom. The mask is
    // inset by 16 more, so that scrolled messages are cut off before the sheet's edge.
    const Piece sheet =
        Stack({Stack({Compose<ChatScroller>(Messages).Fill().Bind(scroller)}).With<Mask>().Fill({0, 16})});
    return Stack({
        sheet.Raised(Theme::Paper, Theme::PanelRadius).Fill({0, HeaderHeight + 36, 0, InputHeight + 36}),
        Compose<ChatInputArea>(InputArea).Height(InputHeight).AlongBottom().Bind(inputArea),
        header.Height(HeaderHeight).AlongTop(),
    });
}

Piece FriendChat(FriendChatViewModel& chat) {
    auto& fields = chat.Wiring();
    // The back button is wrapped in a HideChatMenu that is wired to this very chat, so a press
    // closes the chat it belongs to.
    const Piece back = Compose<HideChatMenu>([&chat](HideChatMenu& menu) {
        menu.Wiring()._friendChat = chat;
        return IconButton("Back", "back").OnPress(menu, &HideChatMenu::HideChatWindow);
    });
    const Piece who = Column({
        Label().Named("Name").FontSize(52).Aligned(Align::Left).Ellipsis().Bind(fields._displayNameText),
        OnlineStatusLine().Bind(fields._onlineStatus),
    });
    const Piece header = Row({back.Named("Back"), Avatar(130).Bind(fields._avatarDisplay), who.Gap(4).Flex()});
    return Chat(header.Padding({24, 16}).Raised(Theme::Paper, Theme::PanelRadius), fields._chatScroller,
                fields._chatInputArea);
}

Piece ClanChat(ClanChatViewModel& chat) {
    // The clan's info bar serves as the header here, bound to the view model before Chat gives it
    // its height and place.
    auto& fields = chat.Wiring();
    return Chat(ClanInfoBar().Bind(fields._clanInfoArea), fields._chatScroller, fields._chatInputArea);
}

}  // namespace

Piece FriendChatScreen() {
    return Screen<FriendChatViewModel>(FriendChat);
}

Piece ClanChatScreen() {
    return Screen<ClanChatViewModel>(ClanChat);
}

}  // namespace Halvex
