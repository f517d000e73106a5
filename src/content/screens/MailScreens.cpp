/*
 * Builds the mail list and the popup that shows one message. MailList stores a row template, and
 * each row made from it is a MailMessageBox with its own wiring. Rows and the open message show
 * their rewards through the same Gifts helper, which works on the MailContents part common to both
 * wirings.
 */
#include "content/screens/MailScreens.h"

#include "content/kit/Kit.h"
#include "content/screens/RewardPieces.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "social/mail/MailMessageBox.h"
#include "social/mail/MailPopup.h"
#include "social/mail/ViewMailPopup.h"

namespace Halvex {
namespace {

using namespace Kit;

constexpr float ListHeight = 1100;

/// Rows of reward boxes, drawn at that share of their usual size.
Piece Gifts(MailContents& contents, int columns, float scale) {
    // Scaling an object doesn't change the space its layout takes, so the box floats inside a
    // plain stack and the stack is the template. The grid's row height is scaled to match: 236 *
    // 0.6 = 141.6 in the list.
    const Piece box = RewardSlot().Floating().Do([scale](SceneObject& object) { object.SetLocalScale(scale); });
    contents._rewardBoxTemplate = Stack({box}).AsTemplate();
    return Grid(columns, 236 * scale).Bind(contents._rewardBoxHolder);
}

Piece MailRow(MailMessageBox& row) {
    auto& fields = row.Wiring();
    // The read colour equals the background the card is built with, so a row looks read until the
    // unread colour is applied.
    fields._readColor = Theme::Mist;
    fields._unreadColor = Color::Hex(0xFFF1C2);

    const Piece words = Column({
        Label().Named("Title").Aligned(Align::Left).Ellipsis().Bind(fields._titleText),
        Caption().Named("Preview").Aligned(Align::Left).Ellipsis().Height(50).Bind(fields._bodyText),
        Caption().Named("Time").FontSize(30).Aligned(Align::Left).Bind(fields._timeText),
    });
    const Piece envelope = Stack({Icon("mail", 130), Badge("!").Bind(fields._newMailBadge)});
    // The gift grid is bound twice, in Gifts as the holder of the boxes and here as the area to
    // show or hide.
    const Piece card = Column({Row({envelope, words.Gap(4).Flex()}), Gifts(fields, 5, 0.6f).Bind(fields._giftsArea)});
    return Pressable("OpenMail", card.Padding(28).Backed(Theme::Mist, Theme::CardRadius).Bind(fields._background))
        .OnPress(row, &MailMessageBox::OnOpenPressed);
}

Piece MailList(MailPopup& popup) {
    auto& fields = popup.Wiring();
    // The template has to be in the wiring before rows can be made, since the scroll area below
    // starts without content.
    fields._messageBoxTemplate = Compose<MailMessageBox>(MailRow).Named("OpenMail").AsTemplate();
    return PopupFrame(popup, Heading(Term("mail")), CloseButton().OnPress(popup, &MailPopup::OnClosePressed),
                      {
                          Scroll().Height(ListHeight).Bind(fields._scrollRect),
                          EmptyNote("mail", Paragraph(Term("mail-empty"))).Bind(fields._emptyMailArea),
                      });
}

Piece OpenMail(ViewMailPopup& popup) {
    auto& fields = popup.Wiring();
    // The mask trims the picture to the banner area, which is given a fixed height of 300 below.
    // The picture's own size of 1 is just a starting value.
    const Piece banner = Stack({Picture().Size(1).Floating().Bind(fields._bannerImage)}).With<Mask>();
    // Here the gifts area is the grid together with the claim button, so hiding it removes both.
    const Piece gifts = Column({
        Gifts(fields, 5, 0.68f),
        TextButton("Claim", Term("claim")).OnPress(popup, &ViewMailPopup::OnClaimGiftPressed).Bind(fields._claimButton),
    });
    return PopupFrame(popup, Heading().Bind(fields._titleText),
                      CloseButton().OnPress(popup, &ViewMailPopup::OnClosePressed),
                      {
                          banner.Backed(Theme::Mist, 0).Height(300).Bind(fields._bannerArea),
                          Scroll({Paragraph().Named("Body").Bind(fields._bodyText)}).Height(260),
                          Caption().Named("Time").Bind(fields._timeText),
                          gifts.Bind(fields._giftsArea),
                      });
}

}  // namespace

void BuildMailScreens(SceneObject& scene) {
    AddScreens(scene, {Screen<MailPopup>(MailList), Screen<ViewMailPopup>(OpenMail)});
}

}  // namespace Halvex
