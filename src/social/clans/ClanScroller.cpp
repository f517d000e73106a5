/*
 * Turns a list of clans into rows and fills a cell whenever the list view asks for one. A pressed
 * cell opens the popup for the clan it was last given.
 */
#include "social/clans/ClanScroller.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "shared/SharedGameConsts.h"
#include "social/clans/ClanViewModel.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void ClanCellView::SetData(const ClanCellViewData& row) {
    _halvexClan = row.HalvexClan;
    ShowSummary(*_halvexClan);
    _clanMemberCount->SetText(fmt::format("{0}/{1}", _halvexClan->MemberCount(), SharedGameConsts::MAX_CLAN_MEMEBERS));
}

void ClanCellView::OnPressed() {
    OpenScreen<ClanViewModel>(_halvexClan);
    PlaySound("GenericClick");
}

void ClanScroller::Refresh(const std::vector<SharedClan>& clans) {
    _data.clear();
    for (const SharedClan& clan : clans) _data.push_back({{.CellHeight = 150}, clan});
    // Comes last, since the list reads its row count, sizes and cells from _data.
    _clanScroller->Reload();
}

SceneObject& ClanScroller::CellForRow(ListView& list, int row) {
    SceneObject& cell = list.TakeCell(_friendCellViewPrefab);
    cell.Get<ClanCellView>()->SetData(_data[row]);
    return cell;
}

}  // namespace Halvex
