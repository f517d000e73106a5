/*
 * Chooses what the clans tab shows: the clan chat if the player's profile names a clan, otherwise
 * the search for one. OnShow makes that choice, and other screens call the two Open methods after
 * a join or a leave.
 */
#include "social/clans/ClansTabViewModel.h"

#include "online/connectivity/NetworkService.h"
#include "online/player/ClientPlayerInfo.h"
#include "social/SocialUI.h"
#include "social/chat/ClanChatViewModel.h"
#include "social/clans/ClansService.h"
#include "social/clans/FindClansViewModel.h"

namespace Halvex {

void ClansTabViewModel::OnShow() {
    ViewModel::OnShow();
    // The screens are pushed onto the stack once, on the first show.
    if (!_initiated) Init();
    // Offline, no screen is chosen, and the stack stays as it was.
    if (!Service<NetworkService>::Get()->InOnlineMode()) return;

    const std::optional<std::string>& clanID = LocalPlayer().HalvexProfile()->ClanID();
    if (!clanID) return OpenFindClans();
    const auto onFailure = [] { SocialUI::Fail("Error", "There is an issue getting Clan information at this time."); };
    Service<ClansService>::Get()->ClanCache().GetClanFromCache(*clanID, {this, &ClansTabViewModel::OpenClanChat},
                                                               {this, onFailure});
}

void ClansTabViewModel::Init() {
    for (const Ref<ViewModel>& viewModel : _viewModels) _viewStack->PushViewModel(*viewModel);
    _initiated = true;
}

void ClansTabViewModel::OpenFindClans() {
    // Has to come first, or it would hide the screen that is about to be shown.
    _viewStack->HideAll();
    _viewStack->GetViewModelAndPushToTop<FindClansViewModel>()->Show();
}

void ClansTabViewModel::OpenClanChat(const SharedClan& clan) {
    _viewStack->HideAll();
    _viewStack->GetViewModelAndPushToTop<ClanChatViewModel>()->Show(clan);
}

}  // namespace Halvex
