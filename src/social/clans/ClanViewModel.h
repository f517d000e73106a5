#pragma once

#include "social/clans/ClanSummary.h"
#include "ui/framework/Popup.h"

namespace Halvex {

/// Shows a suggested clan, and joins it.
class ClanViewModel : public Wired<ClanSummary, Popup> {
public:
    void Show(SharedClan clan);
    void OnJoinClan();

private:
    SharedClan _halvexClan;
};

}  // namespace Halvex
