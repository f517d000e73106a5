/*
 * Opens the clan's chat by setting up the list, the clan's header and the input area, and then
 * loading the messages.
 */
#include "social/chat/ClanChatViewModel.h"

#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "social/chat/ChatInputArea.h"
#include "social/chat/ChatScroller.h"
#include "social/clans/ClanInfoArea.h"
#include "social/messaging/SeenService.h"

namespace Halvex {

void ClanChatViewModel::Show(const SharedClan& clan) {
    ViewModel::Show();
    _chatScroller->Init();

    _clanInfoArea->Init(clan);
    _chatInputArea->Init(clan->ChannelID(), *_chatScroller);
    _chatInputArea->ShowMessageButton();

    // During loading the panel is set up, but no history is requested and nothing is marked as
    // seen.
    if (Service<LoadingController>::Get()->IsLoading()) return;
    _chatScroller->Show(clan->ChannelID());
    Service<SeenService>::Get()->SeenClanChat(clan->ChannelID());
}

}  // namespace Halvex
