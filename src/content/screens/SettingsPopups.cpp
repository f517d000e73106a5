/*
 * Builds the popups for choosing a language, changing the name and deleting the account.
 * `SettingsPopups` returns them as pieces and adds them to no scene itself, so the caller decides
 * where they go. Each layout goes through `Frame` for its title and close button, and binds its
 * texts and buttons to the wiring of its view model.
 */
#include "content/screens/SettingsPopups.h"

#include "content/kit/Kit.h"
#include "engine/localization/Language.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "online/account/ChangeNameViewModel.h"
#include "online/account/DeleteAccountViewModel.h"
#include "shared/SharedGameConsts.h"
#include "ui/settings/LanguageButton.h"
#include "ui/settings/LanguagePopupViewModel.h"
#include "ui/widgets/ResetScrollPanel.h"

namespace Halvex {
namespace {

using namespace Kit;

// Takes the title and the body by value and moves them on, so callers can pass temporaries. The
// close button hides the popup through the base class.
Piece Frame(Popup& popup, Piece title, Pieces body, Color color = Theme::Blue) {
    return PopupFrame(popup, std::move(title), CloseButton().OnPress(popup, &Popup::Hide), std::move(body), color);
}

// The slab starts in `Theme::Mist`, the same colour as `_off`, so a fresh button looks like one
// that is not selected. Keep the two equal when changing either.
Piece LanguageChoice(LanguageButton& button) {
    auto& fields = button.Wiring();
    fields._on = Theme::Yellow;
    fields._off = Theme::Mist;
    const Pieces face = {Picture().Size(84).Bind(fields._flagImage),
                         Label().Aligned(Align::Left).Flex().Bind(fields._buttonText)};
    return SlabButton("Language", Theme::Mist, face)
        .OnPress(button, &LanguageButton::OnPressed)
        .Bind(fields._buttonImage);
}

Piece LanguagePopup(LanguagePopupViewModel& popup) {
    auto& fields = popup.Wiring();
    const Piece choice = Compose<LanguageButton>(LanguageChoice);
    // The template is made from the piece before it is bound, while the grid's copies are bound to
    // `_languageButtons`, one for each entry in `Languages`.
    fields._buttonPrefab = choice.AsTemplate();
    const Piece choices = Grid(2, 140, Pieces(Languages.size(), choice.Bind(fields._languageButtons)));
    const Piece list = Scroll({choices.Bind(fields._buttonContainer)}).With<ResetScrollPanel>().Height(980);
    // Reads the content from `_scrollRect`, so it has to run after that field is bound; the `Do`
    // therefore stands behind both `Bind` calls.
    const auto bindContent = [&fields](SceneObject&) { fields._contentPanel = fields._scrollRect->Content(); };
    return Frame(popup, Heading(Term("settings-language")),
                 {list.Bind(fields._scrollRect).Bind(fields._resetScroll).Do(bindContent)});
}

Piece RenamePopup(ChangeNameViewModel& popup) {
    auto& fields = popup.Wiring();
    // Takes the text field from the object it runs on and not from `_nameInput`, so it does not
    // rest on the order of `Bind` and `Do`.
    const auto followTyping = [&popup](SceneObject& object) {
        object.Get<TextField>()->OnChanged.Subscribe(&popup, &ChangeNameViewModel::InputCheck);
    };
    const Piece confirm = TextButton("Confirm", "").Width(420).OnPress(popup, &ChangeNameViewModel::ConfirmName);
    return Frame(popup, Heading().Bind(fields._titleText),
                 {
                     Paragraph().Bind(fields._bodyText),
                     InputField("Name", Term("name-change-placeholder"), SharedGameConsts::MAX_USERNAME_LENGTH)
                         .Bind(fields._nameInput)
                         .Do(followTyping),
                     confirm.Bind(fields._confirmButton).Bind(fields._confirmButtonText),
                 });
}

Piece DeletionPopup(DeleteAccountViewModel& popup) {
    auto& fields = popup.Wiring();
    const Piece cancel = TextButton("Cancel", Term("cancel"), Theme::Blue).OnPress(popup, &Popup::Hide);
    // The label starts empty because the same button is also bound as `_countdownText`, through
    // which the view model writes it. `Cancel` has its words from the start and needs no binding.
    const Piece confirm =
        TextButton("Confirm", "", Theme::Red).OnPress(popup, &DeleteAccountViewModel::OnDeleteAccount);
    return Frame(
        popup, Heading(Term("delete-account")),
        {
            Icon("warning", 170).Tint(Theme::Orange),
            Paragraph(Term("delete-account-body")),
            Row({cancel.Width(410), confirm.Width(410).Bind(fields._confirmButton).Bind(fields._countdownText)}),
        },
        Theme::Red);
}

}  // namespace

Kit::Pieces SettingsPopups() {
    return {Screen<LanguagePopupViewModel>(LanguagePopup), Screen<ChangeNameViewModel>(RenamePopup),
            Screen<DeleteAccountViewModel>(DeletionPopup)};
}

}  // namespace Halvex
