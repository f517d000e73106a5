/*
 * Lays out the player profile and the popups for inviting, adding, removing, blocking and
 * reporting players. `BuildProfileScreens` pairs each popup's type with a layout function, which
 * receives the popup, builds a frame and binds the pieces to its wiring. The popup or a helper
 * component then fills in texts and handles presses through those bindings. Where a layout listens
 * to an input field or a dropdown, it first binds the field and then subscribes, since the
 * subscription goes through the bound reference.
 */
#include "content/screens/ProfileScreens.h"

#include "content/kit/AvatarPiece.h"
#include "content/kit/Kit.h"
#include "content/screens/SocialPieces.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "shared/SharedGameConsts.h"
#include "social/friends/InvitePopups.h"
#include "social/friends/PlayerActionPopups.h"
#include "social/profiles/ProfileDropdown.h"
#include "social/profiles/ProfileViewModel.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/widgets/ChoiceDropdown.h"

namespace Halvex {
namespace {

using namespace Kit;

// The most characters that the player ID field in `AddByID` takes.
constexpr int LongestID = 32;

// Hides through the base class, so one helper serves each popup here whatever its type.
Piece Close(Popup& popup) {
    return CloseButton().OnPress(popup, &Popup::Hide);
}

// Each entry is bound on its own, so the component can reach one without touching the others, such
// as the removal entry for a player who is not a friend.
Piece ProfileOptions(ProfileDropdownOptions& options) {
    using Options = ProfileDropdownOptions;
    auto& fields = options.Wiring();
    return DropdownList(
        {
            TextButton("Report", Term("report"), Theme::Orange)
                .OnPress(options, &Options::ReportButton)
                .Bind(fields._reportButton),
            TextButton("Block", Term("block"), Theme::Red)
                .OnPress(options, &Options::BlockButton)
                .Bind(fields._blockButton),
            TextButton("Remove", Term("remove"), Theme::Grey)
                .OnPress(options, &Options::RemoveFriendButton)
                .Bind(fields._removeFriendButton),
        },
        440);
}

// The list is bound twice: to the menu's own `_options`, and to the container that the base
// `DropdownButton` works with. The derived class has its own `Wiring`, which hides the base's, so
// the second needs the qualified call. Leaving out either would leave one of the two classes
// without its reference.
Piece ProfileMenu(ProfileDropdownButton& menu) {
    return Stack({
        IconButton("More", "more").OnPress(menu, &ProfileDropdownButton::OnPressed),
        Compose<ProfileDropdownOptions>(ProfileOptions)
            .Bind(menu.Wiring()._options)
            .Bind(menu.DropdownButton::Wiring()._dropdownContainer),
    });
}

Piece Profile(ProfileViewModel& popup) {
    using Screen = ProfileViewModel;
    // The profile needs a second component, which is added to the popup's object here and stored
    // in the popup's wiring. `fields` below belongs to this controller and not to the popup,
    // except where `popup.Wiring()` is written out. Presses are split as well: the name and friend
    // buttons call the popup, and copying the ID calls the controller.
    ProfileUIController& controller = popup.Object().Add<ProfileUIController>();
    popup.Wiring()._profileUIController = controller;
    auto& fields = controller.Wiring();

    const Piece ownName = Row({
        Label().Named("Name").FontSize(64).MaxWidth(620).Bind(fields._ownUserNameText),
        IconButton("EditName", "edit", Theme::Orange).OnPress(popup, &Screen::EditProfileNameButton),
    });
    // The texts flex, so they take the width that the copy button leaves and push it to the card's
    // edge.
    const Piece id = Card({
        Column({Caption().Aligned(Align::Left).Bind(fields._playerIDTagText),
                Label().Named("PlayerID").Aligned(Align::Left).Bind(fields._playerIDText)})
            .Gap(0)
            .Flex(),
        IconButton("CopyID", "copy").OnPress(controller, &ProfileUIController::CopyIDToClipboard),
    });
    // The piece bound as `_chatButton` is a plain row with an icon and a caption saying that the
    // player is a friend; it has no press handler. The three buttons below it stand for different
    // states of the friendship, and each has its own binding so that they can be shown apart.
    const Piece other = Column({
        Label().Named("Name").FontSize(64).Bind(fields._userNameText),
        Row({Icon("friends", 70), Caption(Term("profile-is-friend")).MaxWidth(700)}).Bind(fields._chatButton),
        TextButton("AddFriend", Term("add-friend"))
            .OnPress(popup, &Screen::OnAddFriendButtonPressed)
            .Bind(fields._addFriendButton),
        TextButton("Decline", Term("decline"), Theme::Red)
            .OnPress(popup, &Screen::OnDeclineFriendInvitePressed)
            .Bind(fields._declineInviteButton),
        TextButton("Retract", Term("retract-request"), Theme::Orange)
            .OnPress(popup, &Screen::OnRetractFriendInvitePressed)
            .Bind(fields._inviteSentButton),
    });
    // Both the player's own name and the column for other players are built into the same frame,
    // each bound to its own container, so one popup serves both cases. The shield and the menu
    // float in opposite top corners, with mirrored offsets of 30 and -30, and take no row in the
    // body. The menu comes last, so its open list is drawn in front of the rest.
    return PopupFrame(popup, Heading().Bind(fields._titleText), Close(popup),
                      {
                          Row({PlainAvatar(320).Bind(fields._avatarDisplay)}),
                          ownName.Bind(fields._ownProfileContainer),
                          other.Bind(fields._otherProfileContainer),
                          id,
                          ClanShield(120).At(Align::TopLeft, {30, -28}).Floating().Bind(fields._clanContainer),
                          Compose<ProfileDropdownButton>(ProfileMenu)
                              .At(Align::TopRight, {-30, -28})
                              .Floating()
                              .Bind(popup.Wiring()._dropdownButton),
                      });
}

// Sets the `no` button to hide the popup, so callers pass it without a handler. The `yes` button
// must arrive with its handler already set, as nothing is added to it here but the flex that gives
// both an equal share of the row. The title and the body are references into the caller's wiring,
// and are bound here.
Piece Question(Popup& popup, Ref<Text>& title, Ref<Text>& body, Piece yes, Piece no) {
    return PopupFrame(popup, Heading().Bind(title), Close(popup),
                      {Paragraph().Bind(body), Row({no.Flex().OnPress(popup, &Popup::Hide), yes.Flex()})}, Theme::Red);
}

// Both labels start empty, and the fields for their texts are bound to the buttons as a whole, so
// the words come from the view model.
Piece Block(BlockPlayerViewModel& popup) {
    auto& fields = popup.Wiring();
    return Question(popup, fields._blockTitleText, fields._blockBodyText,
                    TextButton("Yes", "", Theme::Red)
                        .OnPress(popup, &BlockPlayerViewModel::BlockPlayer)
                        .Bind(fields._yesButtonText),
                    TextButton("No", "", Theme::Grey).Bind(fields._noButtonText));
}

// Differs from `Block` in the fields it binds and in the handler behind `yes`; hiding on `no`
// again comes from `Question`.
Piece RemoveFriend(RemoveFriendViewModel& popup) {
    auto& fields = popup.Wiring();
    return Question(popup, fields._removeFriendTitle, fields._removeFriendBody,
                    TextButton("Yes", "", Theme::Red)
                        .OnPress(popup, &RemoveFriendViewModel::ConfirmButton)
                        .Bind(fields._yesButtonText),
                    TextButton("No", "", Theme::Grey).Bind(fields._noButtonText));
}

Piece Reasons(ChoiceDropdown& dropdown) {
    auto& fields = dropdown.Wiring();
    // The order matters: an entry's index is cast to `ReportReason` and also handed to `Choose`,
    // so the list must follow the enum's values. A reason added to one has to be added at the same
    // place in the other.
    fields._choiceTerms = {"report-reason-none", "report-reason-name", "report-reason-chat", "report-reason-cheating"};
    Pieces choices;
    // Starts at 1 because entry 0 stands for no choice yet and gets no button. For `i` = 2 the
    // button shows the term "report-reason-chat", takes its name from the enum value 2 and calls
    // `Choose(2)`. The lambda copies `i`, since the loop has moved on by the time of a press.
    for (size_t i = 1; i < fields._choiceTerms.size(); ++i) {
        choices.push_back(
            TextButton(EnumName(static_cast<ReportReason>(i)), Term(fields._choiceTerms[i]), Theme::Orange)
                .OnPress(dropdown, [&dropdown, i] { dropdown.Choose(i); }));
    }
    return Stack({
        SlabButton("Reason", Theme::Blue, {Heading("", 46).Flex().Bind(fields._label), Icon("down", 56)})
            .Fill()
            .OnPress(dropdown, &DropdownButton::OnPressed),
        DropdownList(choices, 852).Bind(dropdown.DropdownButton::Wiring()._dropdownContainer),
    });
}

// The empty stack at the top of the form is 136 high, the same as the dropdown that floats over
// it. Change both heights together, or the closed dropdown will cover the comment field or leave a
// hole above it.
Piece Report(ReportViewModel& popup) {
    auto& fields = popup.Wiring();
    // Reads `_reportDropdown`, so it can run only once that field is bound; this is why `Do`
    // follows `Bind` at the end of the form.
    const auto connect = [&](SceneObject&) {
        fields._reportDropdown->OnChanged.Subscribe(&popup, &ReportViewModel::OnDropdownChanged);
    };
    // The choices come last and float over a gap, so that their list drops in front of what is below it.
    const Piece form = Column({
        Stack().Height(136),
        InputField("Comment", "", SharedGameConsts::MAX_TEXT_MESSAGE_LENGTH)
            .Wrapped()
            .Height(280)
            .Bind(fields._userTextInputfield),
        TextButton("Report", "", Theme::Red)
            .OnPress(popup, &ReportViewModel::ReportPlayer)
            .Bind(fields._reportButton)
            .Bind(fields._reportButtonText),
        Compose<ChoiceDropdown>(Reasons).Height(136).AlongTop().Floating().Bind(fields._reportDropdown).Do(connect),
    });
    return PopupFrame(popup, Heading().Bind(fields._reportTitle), Close(popup),
                      {Paragraph().Height(130).Bind(fields._reportHeaderText), form.Gap(32)}, Theme::Orange);
}

Piece AddByID(AddFriendByIDPopup& popup) {
    auto& fields = popup.Wiring();
    // Follows the same order as in `Report`: the input field is bound first, then `Do` subscribes
    // through the bound reference, so that each change of the text reaches `OnCharacterInput`.
    const auto connect = [&](SceneObject&) {
        fields._playerIDInput->OnChanged.Subscribe(&popup, &AddFriendByIDPopup::OnCharacterInput);
    };
    return PopupFrame(
        popup, Heading(Term("add-friend")), Close(popup),
        {
            Paragraph(Term("add-friend-by-id-body")),
            InputField("PlayerID", Term("profile-playerID"), LongestID).Bind(fields._playerIDInput).Do(connect),
            TextButton("Submit", Term("send-request"))
                .OnPress(popup, &AddFriendByIDPopup::OnSubmitPressed)
                .Bind(fields._submitButton),
        },
        Theme::Green);
}

Piece Invite(InviteFriendsPopup& popup) {
    using Invites = InviteFriendsPopup;
    // Makes one button for a way to invite. The handler is a pointer to a member of the popup, so
    // a new channel needs one more line in the grid and a method without parameters on
    // `InviteFriendsPopup`. The label flexes to fill what the icon leaves.
    const auto channel = [&popup](const std::string& name, Words label, const std::string& icon, Color color,
                                  void (Invites::*send)()) {
        return SlabButton(name, color, {Icon(icon, 60), Heading(std::move(label), 40).Flex()})
            .Padding({24, 8})
            .OnPress(popup, send);
    };
    // Service names are given as literal words and stay the same in each language, while the label
    // for mail goes through `Term` to be translated.
    const Piece channels =
        Grid(2, 132,
             {
                 channel("WhatsApp", "WhatsApp", "send", Theme::Green, &Invites::OnInviteByWhatsAppPressed),
                 channel("Facebook", "Facebook", "share", Theme::Blue, &Invites::OnInviteFacebookPressed),
                 channel("Messenger", "Messenger", "send", Theme::Blue, &Invites::OnInviteFacebookMessengerPressed),
                 channel("SMS", "SMS", "send", Theme::Green, &Invites::OnInviteSMSPressed),
                 channel("VK", "VK", "share", Theme::Purple, &Invites::OnInviteVKPressed),
                 channel("Twitter", "Twitter", "share", Theme::Blue, &Invites::OnInviteTwitterPressed),
                 channel("Instagram", "Instagram", "share", Theme::Orange, &Invites::OnInviteInstagramPressed),
                 channel("Email", Term("email"), "mail", Theme::Purple, &Invites::OnInviteEmailPressed),
             });
    return PopupFrame(popup, Heading().Bind(popup.Wiring()._ourTitleText), Close(popup),
                      {
                          Caption(Term("invite-by-link")),
                          channels,
                          TextButton("AddByID", Term("add-friend-by-id"), Theme::Yellow)
                              .OnPress(popup, &Invites::OnAddFriendByIDPressed)
                              .Bind(popup.Wiring()._addFriendByIDButton),
                      },
                      Theme::Green);
}

}  // namespace

void BuildProfileScreens(SceneObject& scene) {
    // The type given to `Screen` must be the one that the layout function takes, as the layout is
    // handed that component to wire.
    AddScreens(scene, {
                          Screen<ProfileViewModel>(Profile),
                          Screen<BlockPlayerViewModel>(Block),
                          Screen<RemoveFriendViewModel>(RemoveFriend),
                          Screen<ReportViewModel>(Report),
                          Screen<AddFriendByIDPopup>(AddByID),
                          Screen<InviteFriendsPopup>(Invite),
                      });
}

}  // namespace Halvex
