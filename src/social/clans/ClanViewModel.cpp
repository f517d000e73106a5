/*
 * Shows one clan in a popup and sends the request to join it. Success opens the clan chat and then
 * hides the popup, while failure only reports the error.
 */
#include "social/clans/ClanViewModel.h"

#include "social/SocialUI.h"
#include "social/clans/ClansService.h"
#include "social/clans/ClansTabViewModel.h"

namespace Halvex {

void ClanViewModel::Show(SharedClan clan) {
    Popup::Show();
    // Kept because joining and opening the chat happen after Show has returned.
    _halvexClan = std::move(clan);
    ShowSummary(*_halvexClan);
}

void ClanViewModel::OnJoinClan() {
    const auto onJoined = [this] {
        SocialUI::EndWaiting();
        FindScreen<ClansTabViewModel>()->OpenClanChat(_halvexClan);
        Hide();
    };
    const auto onFailure = [](const HalvexError& error) {
        SocialUI::Fail("Error", fmt::format("Could not apply to the clan at this time. Error = {0}", error.ToString()));
    };
    SocialUI::BeginWaiting();
    Service<ClansService>::Get()->JoinClan(_halvexClan->ClanID(), {this, onJoined}, {this, onFailure});
}

}  // namespace Halvex
