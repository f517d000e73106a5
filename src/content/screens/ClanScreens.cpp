/*
 * Builds the clan widgets as trees of pieces: a page of suggested clans, an info bar with a
 * dropdown, and popups to view a clan, create one and pick a badge. Each layout function receives
 * a view model, binds pieces to the slots in its Wiring() and attaches handlers that call back
 * into it. Data thus reaches the screen through the wired fields, and input returns through the
 * view model's methods. List rows and badge choices are stored in the wiring as templates instead
 * of being placed in the layout.
 */
#include "content/screens/ClanScreens.h"

#include "content/kit/Kit.h"
#include "content/screens/SocialPieces.h"
#include "core/config/ConfigFinder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextField.h"
#include "social/clans/ClanBadgeSelectPopup.h"
#include "social/clans/ClanCreateViewModel.h"
#include "social/clans/ClanInfoArea.h"
#include "social/clans/ClanScroller.h"
#include "social/clans/ClanViewModel.h"
#include "social/clans/FindClansViewModel.h"
#include "ui/widgets/DropdownButtons.h"

namespace Halvex {
namespace {

using namespace Kit;

// Hands the cell's wiring to ClanSummaryRow, with the member count as the extra piece that
// ClanInfoBar replaces by a menu. The button is added to the backed row itself, so the whole row
// is the press target.
Piece ClanCell(ClanCellView& cell) {
    auto& fields = cell.Wiring();
    const Piece members =
        Row({Icon("friends", 56), Label().Named("Members").FontSize(36).Bind(fields._clanMemberCount)}).Gap(8);
    return ClanSummaryRow(fields, members)
        .Backed(Theme::Mist, Theme::CardRadius)
        .With<Button>()
        .OnPress(cell, &ClanCellView::OnPressed);
}

Piece ClanRows(ClanScroller& scroller) {
    // The row is kept as a template and the list below starts empty, so no cell exists until the
    // scroller makes one. Compose ties each ClanCellView to ClanCell, which does the wiring for
    // that cell.
    scroller.Wiring()._friendCellViewPrefab = Compose<ClanCellView>(ClanCell).Named("Clan").AsTemplate();
    return Stack({List().Fill().Bind(scroller.Wiring()._clanScroller)});
}

Piece FindClans(FindClansViewModel& screen) {
    auto& fields = screen.Wiring();
    // The list, the spinner and the empty note share one area. The list is bound twice, as the
    // scroller that takes the data and as the area that can be shown or hidden as a whole. The
    // note starts hidden and stays so until the view model shows it.
    const Piece found = Stack({
        Compose<ClanScroller>(ClanRows).Fill().Bind(fields._clanScroller).Bind(fields._suggestedClansArea),
        Spinner().Floating().Bind(fields._loadingClansSpinner),
        EmptyNote("clan", Paragraph(Term("clans-none-found")))
            .Width(800)
            .Floating()
            .Hidden()
            .Bind(fields._noSuggestedClansArea),
    });
    const Piece head = Row({
        Label(Term("clans-suggested")).FontSize(52).Aligned(Align::Left).Flex(),
        IconButton("Refresh", "retry").OnPress(screen, &FindClansViewModel::OnRefreshSuggestClansButtonPressed),
    });
    const Piece create = SlabButton("CreateClan", Theme::Green, {Icon("plus", 64), Heading(Term("clan-create"), 50)});
    // The panel alone flexes, so it takes the height left over by the create button's fixed 140
    // and the gap of 36.
    const Piece page = Column({
        Panel({head.Padding({12, 0, 0, 0}), found.Flex()}).Padding(28).Flex(),
        create.Height(140).OnPress(screen, &FindClansViewModel::OnCreateClanPressed),
    });
    return page.Gap(36);
}

Piece ClanMenu(UIDropdownButton& menu) {
    // Makes one menu line. Each call binds its button to the same _dropdownButtons, which is how
    // the menu comes to know all three lines.
    const auto entry = [&menu](const std::string& name, Color color) {
        // Copies name and color, because they are parameters of entry and would dangle if the
        // layout ran after that call had ended. The menu itself isn't needed inside.
        const auto layout = [=](UIButton& button) {
            return TextButton(name, "", color).Bind(button.Wiring()._button).Bind(button.Wiring()._buttonText);
        };
        return Compose<UIButton>(layout).Named(name).Bind(menu.Wiring()._dropdownButtons);
    };
    const Piece list =
        DropdownList({entry("Info", Theme::Grey), entry("Report", Theme::Red), entry("Leave", Theme::Orange)}, 440);
    // The list is bound apart from the button that opens it, so it can be hidden while the button
    // stays in place.
    return Stack({IconButton("More", "more").OnPress(menu, &UIDropdownButton::OnPressed),
                  list.Bind(menu.Wiring()._dropdownContainer)});
}

Piece ClanPopup(ClanViewModel& popup) {
    auto& fields = popup.Wiring();
    // Closing calls the inherited Hide directly, whereas the badge and create popups route their
    // close buttons through handlers of their own.
    return PopupFrame(popup, Heading().Named("ClanName").Ellipsis().Bind(fields._clanName),
                      CloseButton().OnPress(popup, &Popup::Hide),
                      {
                          Row({ClanShield(280).Bind(fields._clanBadge)}),
                          Paragraph().Named("ClanDescription").Height(260).Bind(fields._clanDescription),
                          TextButton("Join", Term("clan-join")).OnPress(popup, &ClanViewModel::OnJoinClan),
                      },
                      Theme::Purple);
}

Piece BadgeChoice() {
    // Works on the built object because it needs the ClanBadge found there. The press is
    // subscribed to that same badge, so a choice reports the badge it sits on.
    const auto choosable = [](SceneObject& object) {
        object.Add<Button>().OnPressed.Subscribe(object.Get<ClanBadge>(), &ClanBadge::SelectedClanBadge);
    };
    return ClanShield(180).Do(choosable);
}

Piece BadgePopup(ClanBadgeSelectPopup& popup) {
    auto& fields = popup.Wiring();
    // ConfigFinder::Instance() is dereferenced here, so it has to exist before this layout runs.
    fields._badgesConfig = ConfigFinder::Instance()->ClanBadgesConfig();
    // In this popup _clanBadge holds the pattern for one choice, not a badge on display as in the
    // other popups. The four-column grid bound below starts empty and is where the choices go.
    fields._clanBadge = BadgeChoice().AsTemplate();
    return PopupFrame(popup, Heading(Term("clan-choose-badge")),
                      CloseButton().OnPress(popup, &ClanBadgeSelectPopup::OnClosePressed),
                      {
                          Grid(4, 200).Bind(fields._scrollContent),
                          TextButton("OK", Term("ok")).OnPress(popup, &ClanBadgeSelectPopup::OnOKPressed),
                      },
                      Theme::Purple);
}

Piece CreatePopup(ClanCreateViewModel& popup) {
    using Create = ClanCreateViewModel;
    auto& fields = popup.Wiring();
    // The unselected grey is the colour the type buttons are built with, so all three look
    // unselected until the view model colours one.
    fields._selectedTypeColour = Theme::Blue;
    fields._unselectedTypeColour = Theme::Grey;

    // Dereferences both input fields, so it can run only after they have been bound. It is
    // therefore attached to the finished frame at the end of this function, not to a piece inside
    // it.
    const auto connect = [&popup, &fields](SceneObject&) {
        fields._clanTitleInputField->OnChanged.Subscribe(&popup, &Create::OnClanTitleEntered);
        fields._clanDescriptionInputField->OnChanged.Subscribe(&popup, &Create::OnClanDescriptionEntered);
    };
    // The handler comes in as a member function pointer, so the three clan types share one look
    // and differ in name, term and handler. Each result is then bound to its own image field,
    // through which it can be recoloured.
    const auto type = [&popup](const std::string& name, const std::string& term, void (Create::*select)()) {
        return SlabButton(name, Theme::Grey, {Heading(Term(term), 36)}).Padding({14, 8}).Flex().OnPress(popup, select);
    };
    const Piece badge = Stack({ClanShield(190).Bind(fields._clanBadge), Badge("+")});
    const Piece nameRow = Row({
        Pressable("Badge", badge).OnPress(popup, &Create::OpenClanBadgeSelectPopup),
        InputField("ClanName", Term("clan-name"), MaxClanNameLength).Flex().Bind(fields._clanTitleInputField),
    });
    const Piece types = Row({
        type("Open", "clan-type-open", &Create::ClanTypeOpenSelected).Bind(fields._clanTypeOpenImage),
        type("OnApplication", "clan-type-on-application", &Create::ClanTypeOnApplicationSelected)
            .Bind(fields._clanTypeOnApplicationImage),
        type("Private", "clan-type-private", &Create::ClanTypeOnPrivateSelected).Bind(fields._clanTypePrivateImage),
    });
    // The number has a fixed width of 90, so the arrows beside it don't shift when it gains or
    // loses a digit.
    const Piece level = Card({
        Label(Term("clan-required-level")).Aligned(Align::Left).Flex(),
        IconButton("LevelDown", "back").OnPress(popup, &Create::ClanRequiredLevelDecrease),
        Label().Named("RequiredLevel").FontSize(60).Width(90).Bind(fields._clanRequiredLevelText),
        IconButton("LevelUp", "next").OnPress(popup, &Create::ClanRequiredLevelIncrease),
    });
    const Piece description =
        InputField("ClanDescription", Term("clan-description"), MaxClanDescriptionLength).Wrapped().Height(240);
    return PopupFrame(popup, Heading(Term("clan-create")), CloseButton().OnPress(popup, &Create::OnCancelPressed),
                      {
                          nameRow,
                          description.Bind(fields._clanDescriptionInputField),
                          types.Gap(14),
                          level,
                          TextButton("Create", Term("create"))
                              .OnPress(popup, &Create::OnCreateClanPressed)
                              .Bind(fields._createClanButton),
                      },
                      Theme::Purple)
        .Do(connect);
}

}  // namespace

Piece FindClansScreen() {
    return Screen<FindClansViewModel>(FindClans);
}

Piece ClanInfoBar() {
    // The menu is composed inside this layout because it binds to the area's wiring, which is at
    // hand only here. It then goes to ClanSummaryRow along with the same wiring.
    return Compose<ClanInfoArea>([](ClanInfoArea& area) {
        const Piece menu = Compose<UIDropdownButton>(ClanMenu).Bind(area.Wiring()._clanDropdown);
        return ClanSummaryRow(area.Wiring(), menu).Raised(Theme::Paper, Theme::PanelRadius);
    });
}

void BuildClanPopups(SceneObject& scene) {
    AddScreens(scene, {Screen<ClanViewModel>(ClanPopup), Screen<ClanCreateViewModel>(CreatePopup),
                       Screen<ClanBadgeSelectPopup>(BadgePopup)});
}

}  // namespace Halvex
