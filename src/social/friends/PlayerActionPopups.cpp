/*
 * Runs the popups that block, unfriend or report a player. Each Show stores the profile and fills
 * in the texts, so it must come before the button handler, which reads that profile. The handler
 * starts the waiting display, sends the request and leaves the outcome to callbacks. After a
 * successful block or removal the chat and the profile screen are closed too.
 */
#include "social/friends/PlayerActionPopups.h"

#include "base/Text.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "online/account/ProfileService.h"
#include "social/SocialUI.h"
#include "social/chat/FriendChatViewModel.h"
#include "social/friends/ClientPlayerFriends.h"
#include "social/profiles/ProfileViewModel.h"
#include "ui/widgets/ChoiceDropdown.h"

namespace Halvex {
namespace {

void CloseChatAndProfile() {
    FindScreen<FriendChatViewModel>()->CloseChatPanel();
    CloseScreen<ProfileViewModel>();
}

}  // namespace

void BlockPlayerViewModel::Show(SharedProfile profile) {
    Popup::Show();
    _playerToBlock = std::move(profile);
    _blockTitleText->SetTerm("block-player-title");
    // A translated body of "Block" and the name "Ann" give "Block Ann?".
    _blockBodyText->SetText(fmt::format("{0} {1}?", Translate("block-player-body"), _playerToBlock->DisplayName()));
    _yesButtonText->SetTerm("yes");
    _noButtonText->SetTerm("no");
}

void BlockPlayerViewModel::BlockPlayer() {
    SocialUI::BeginWaiting();
    Service<ProfileService>::Get()->BlockPlayer(_playerToBlock->MasterPlayerID(),
                                                {this, &BlockPlayerViewModel::OnBlocked},
                                                {this, &BlockPlayerViewModel::OnBlockFailed});
}

void BlockPlayerViewModel::OnBlocked() {
    Hide();
    // Blocking goes through ProfileService, so the friend lists have to be told separately.
    LocalFriends().RemoveBlockedUserFromLists(*_playerToBlock);
    CloseChatAndProfile();
    SocialUI::Succeed(fmt::format("{0}, {1}", _playerToBlock->DisplayName(),
                                  Translate("block-player-success-user-blocked-successfully")));
}

// A player who was blocked already gets a message of their own; for other errors the error's text
// is appended to the translated one. The lists, the chat and the profile are left alone.
void BlockPlayerViewModel::OnBlockFailed(const HalvexError& error) {
    Hide();
    SocialUI::Fail(error.HalvexErrorCode == HalvexErrorCode::PlayerOnBlockedList
                       ? Translate("block-player-fail-user-already-blocked")
                       : Translate("block-player-error-body") + error.ToString());
}

void RemoveFriendViewModel::Show(SharedProfile profile) {
    Popup::Show();
    _friendToRemove = std::move(profile);
    _removeFriendTitle->SetTerm("remove-friend-title");
    _removeFriendBody->SetText(Fill(Translate("remove-friend-body"), _friendToRemove->DisplayName()));
    _yesButtonText->SetTerm("yes");
    _noButtonText->SetTerm("no");
}

void RemoveFriendViewModel::ConfirmButton() {
    SocialUI::BeginWaiting();
    // The friend list drops the player itself once the backend has agreed, so OnRemoved has no
    // list to update, unlike OnBlocked.
    LocalFriends().RemoveFriend(_friendToRemove->MasterPlayerID(), {this, &RemoveFriendViewModel::OnRemoved},
                                SocialUI::FailWith("remove-friend-error-body"));
}

void RemoveFriendViewModel::OnRemoved() {
    Hide();
    SocialUI::Confirm("Friend Removed",
                      fmt::format("{0} {1}", _friendToRemove->DisplayName(), Translate("friend-removed")));
    CloseChatAndProfile();
}

void ReportViewModel::Show(SharedProfile profile) {
    Popup::Show();
    _playerToReport = std::move(profile);
    // What was written about one player must not be sent about the next.
    _userTextInputfield->SetText("");
    // Choice 0 is ReportReason::None, so a popup that is shown again starts with its report button
    // locked.
    _reportDropdown->Choose(0);
    // Called directly so that the texts and the button are set for this player whatever Choose
    // itself triggers.
    OnDropdownChanged();
}

void ReportViewModel::OnDropdownChanged() {
    _reportTitle->SetTerm("report-title");
    _userTextInputfield->Placeholder().SetTerm("report-placeholder");
    _reportButtonText->SetTerm("report-button");

    // The choice's index is taken as the enum's value: index 2 becomes Option2. Reordering either
    // the choices or the enum alone would change what a choice means.
    _chosenReason = static_cast<ReportReason>(_reportDropdown->Value());
    _reportButton->SetInteractable(_chosenReason != ReportReason::None);
    // The player's name and the reason's enum name are filled in only for a real reason; None
    // shows a fixed text.
    _reportHeaderText->SetText(
        _chosenReason == ReportReason::None
            ? Translate("report-none")
            : Fill(Translate("report-OptionA"), _playerToReport->DisplayName(), EnumName(_chosenReason)));
}

void ReportViewModel::ReportPlayer() {
    // Only success hides the popup here. The failure callback neither hides it nor clears the
    // field, so the typed comment is still there for another try.
    const auto onReported = [this] {
        Hide();
        SocialUI::Succeed(Translate("report-player-success-body"));
    };
    SocialUI::BeginWaiting();
    Service<ProfileService>::Get()->ReportPlayer(_userTextInputfield->Value(), _playerToReport->MasterPlayerID(),
                                                 {this, onReported},
                                                 {this, [] { SocialUI::Fail(Translate("report-player-error-body")); }});
}

}  // namespace Halvex
