/*
 * Declares three popups of one shape: Show takes a shared profile and keeps it, and a button
 * handler later sends the request about that player. The widget references sit in separate field
 * structs, which Wired brings into each popup.
 */
#pragma once

#include "base/EnumNames.h"
#include "social/profiles/HalvexProfile.h"
#include "ui/framework/Popup.h"

// The popups behind a profile's menu. Each asks before it acts on the other player.
namespace Halvex {

class Button;
class ChoiceDropdown;
class Text;
class TextField;

// The forward declaration has to repeat the inline namespace in which the type is defined;
// declared directly in Halvex it would be a different type.
inline namespace ErrorCodes {
struct HalvexError;
}

struct BlockPlayerViewModelFields {
    Ref<Text> _blockTitleText;
    Ref<Text> _blockBodyText;
    Ref<Text> _yesButtonText;
    Ref<Text> _noButtonText;
};

class BlockPlayerViewModel : public Wired<BlockPlayerViewModelFields, Popup> {
public:
    void Show(SharedProfile profile);
    void BlockPlayer();

private:
    void OnBlocked();
    void OnBlockFailed(const HalvexError& error);

    // Set by Show and read by BlockPlayer and by OnBlocked, so Show must run first.
    SharedProfile _playerToBlock;
};

struct RemoveFriendViewModelFields {
    Ref<Text> _removeFriendTitle;
    Ref<Text> _removeFriendBody;
    Ref<Text> _yesButtonText;
    Ref<Text> _noButtonText;
};

class RemoveFriendViewModel : public Wired<RemoveFriendViewModelFields, Popup> {
public:
    void Show(SharedProfile profile);
    void ConfirmButton();

private:
    void OnRemoved();

    // Held here because OnRemoved still needs the display name after the friend has left the list.
    SharedProfile _friendToRemove;
};

/// In the order of the report popup's choices.
enum class ReportReason { None, Option1, Option2, Option3 };
// These names reach the screen: OnDropdownChanged puts the chosen one into the header text.
HALVEX_ENUM_NAMES(ReportReason, None, Option1, Option2, Option3)

struct ReportViewModelFields {
    Ref<Text> _reportTitle;
    Ref<Text> _reportHeaderText;
    Ref<Text> _reportButtonText;
    Ref<ChoiceDropdown> _reportDropdown;
    Ref<Button> _reportButton;
    Ref<TextField> _userTextInputfield;
};

class ReportViewModel : public Wired<ReportViewModelFields, Popup> {
public:
    void Show(SharedProfile profile);
    void OnDropdownChanged();
    /// Sends the comment; the reason only unlocks the button.
    void ReportPlayer();

private:
    SharedProfile _playerToReport;
    ReportReason _chosenReason = ReportReason::None;
};

}  // namespace Halvex
