#pragma once

#include "social/clans/HalvexClan.h"
#include "ui/framework/ViewModel.h"

namespace Halvex {

class ChatInputArea;
class ChatScroller;
class ClanInfoArea;

struct ClanChatViewModelFields {
    Ref<ChatScroller> _chatScroller;
    Ref<ChatInputArea> _chatInputArea;
    Ref<ClanInfoArea> _clanInfoArea;
};

/// The chat of the player's clan, under the clan's name and badge.
class ClanChatViewModel : public Wired<ClanChatViewModelFields, ViewModel> {
public:
    void Show(const SharedClan& clan);
};

}  // namespace Halvex
