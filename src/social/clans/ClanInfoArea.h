#pragma once

#include "social/clans/ClanSummary.h"

namespace Halvex {

class UIDropdownButton;

struct ClanInfoAreaFields : ClanSummary {
    Ref<UIDropdownButton> _clanDropdown;
};

/// The head of the clan chat, with the menu through which the player leaves the clan.
class ClanInfoArea : public Wired<ClanInfoAreaFields> {
public:
    void Init(const SharedClan& clan);
    void OnLeaveClanPressed();

private:
    void OnCreate() override;
    void FillMenu();
};

}  // namespace Halvex
