/*
 * Asks for suggested clans and switches between three areas: a spinner while waiting, the list
 * when clans arrive, and a notice when there are none. A refresh starts when the screen is shown,
 * when the game comes online and when the player presses the button.
 */
#include "social/clans/FindClansViewModel.h"

#include "core/startup/LoadingController.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "online/connectivity/NetworkService.h"
#include "social/clans/ClanCreateViewModel.h"
#include "social/clans/ClanScroller.h"
#include "social/clans/ClansService.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void FindClansViewModel::OnShow() {
    ViewModel::OnShow();
    if (!_initiated) Init();
    // No request is sent while offline; coming online later starts one through
    // OnOnlineModeChanged.
    if (Service<NetworkService>::Get()->InOnlineMode() && !Service<LoadingController>::Get()->IsLoading())
        RefreshSuggestedClans();
}

void FindClansViewModel::Init() {
    // The _initiated flag keeps this to one subscription, however often the screen is shown.
    Service<NetworkService>::Get()->OnOnlineModeChanged.Subscribe(this, &FindClansViewModel::OnOnlineModeChanged);
    _clanScroller->Init();
    _initiated = true;
}

void FindClansViewModel::RefreshSuggestedClans() {
    const auto onClans = [this](const std::vector<SharedClan>& clans) {
        ShowOnly(clans.empty() ? _noSuggestedClansArea : _suggestedClansArea);
        _clanScroller->Refresh(clans);
    };
    // Goes up before the request, so that it cannot cover an answer that comes at once. A failed
    // request looks the same to the player as an empty answer.
    ShowOnly(_loadingClansSpinner);
    Service<ClansService>::Get()->SuggestedClans().GetSuggestedClans(
        {this, onClans}, {this, [this] { ShowOnly(_noSuggestedClansArea); }});
}

void FindClansViewModel::ShowOnly(const Ref<SceneObject>& area) {
    for (const Ref<SceneObject>& each : {_loadingClansSpinner, _noSuggestedClansArea, _suggestedClansArea})
        each->SetActive(each == area);
}

void FindClansViewModel::OnOnlineModeChanged(bool enabled) {
    if (enabled) RefreshSuggestedClans();
}

void FindClansViewModel::OnCreateClanPressed() {
    OpenScreen<ClanCreateViewModel>();
    PlaySound("GenericPopup");
}

void FindClansViewModel::OnRefreshSuggestClansButtonPressed() {
    PlaySound("GenericWhoosh");
    RefreshSuggestedClans();
}

}  // namespace Halvex
