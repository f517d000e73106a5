#include "social/tabs/SocialViewModel.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "online/connectivity/NetworkService.h"
#include "social/tabs/SocialTabMenu.h"

namespace Halvex {

// A swipe brings the page into view before it is shown, so it follows the mode from its creation.
void SocialViewModel::OnCreate() {
    Service<NetworkService>::Get()->OnOnlineModeChanged.Subscribe(this, &SocialViewModel::OnOnlineModeChanged);
}

void SocialViewModel::OnShow() {
    ViewModel::OnShow();
    _tabMenu->Show();
    _offlinePanel->SetActive(!Service<NetworkService>::Get()->InOnlineMode());
}

void SocialViewModel::OnOnlineModeChanged(bool online) {
    _offlinePanel->SetActive(!online);
    // A tab that was shown offline had nothing to fetch its content with.
    if (online && Object().IsActive()) _tabMenu->Show();
}

}  // namespace Halvex
