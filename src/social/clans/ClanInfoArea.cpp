/*
 * Draws the clan's summary and fills a dropdown menu, whose leave entry asks ClansService to take
 * the player out of the clan. Once that succeeds, the clans tab switches to the search for a clan.
 */
#include "social/clans/ClanInfoArea.h"

#include "engine/localization/Localization.h"
#include "social/SocialUI.h"
#include "social/clans/ClansService.h"
#include "social/clans/ClansTabViewModel.h"
#include "ui/widgets/DropdownButtons.h"

namespace Halvex {

void ClanInfoArea::Init(const SharedClan& clan) {
    ShowSummary(*clan);
    FillMenu();
}

void ClanInfoArea::OnCreate() {
    // Labels are translated when the menu is filled, so without this they would stay in the old
    // language.
    Localization::Get().OnLanguageChanged.Subscribe(this, &ClanInfoArea::FillMenu);
}

void ClanInfoArea::FillMenu() {
    _clanDropdown->Init();
    _clanDropdown->ShowButton(Translate("info"), UIButton::Color::Grey, {});
    _clanDropdown->ShowButton(Translate("report"), UIButton::Color::Red, {});
    _clanDropdown->ShowButton(Translate("leave"), UIButton::Color::Orange, {this, &ClanInfoArea::OnLeaveClanPressed});
}

void ClanInfoArea::OnLeaveClanPressed() {
    const auto onLeft = [] {
        SocialUI::EndWaiting();
        FindScreen<ClansTabViewModel>()->OpenFindClans();
    };
    // LeaveClan can refuse at once, when the player has no clan, so the waiting has to begin
    // before the call.
    SocialUI::BeginWaiting();
    Log::Error("LEAVE CLAN PRESSED");
    Service<ClansService>::Get()->LeaveClan({this, onLeft},
                                            {this, [] { SocialUI::Fail(Translate("could-not-leave-clan")); }});
}

}  // namespace Halvex
