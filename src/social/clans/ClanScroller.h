/*
 * Feeds a list view with clans: the scroller is the view's source and keeps one record per row,
 * from which the cells are filled.
 */
#pragma once

#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/ListView.h"
#include "social/clans/ClanSummary.h"
#include "social/friends/FriendListData.h"

namespace Halvex {

struct ClanCellViewData : FriendListData {
    SharedClan HalvexClan;
};

struct ClanCellViewFields : ClanSummary {
    Ref<Text> _clanMemberCount;
};

/// One suggested clan, which opens its popup when pressed.
class ClanCellView : public Wired<ClanCellViewFields> {
public:
    void SetData(const ClanCellViewData& row);
    void OnPressed();

private:
    // Shares ownership with the row's record, so a press still has its clan after the scroller's
    // data has been replaced.
    SharedClan _halvexClan;
};

struct ClanScrollerFields {
    Ref<ListView> _clanScroller;
    // Needs a ClanCellView on it, because CellForRow fills the new cell through that component.
    ObjectTemplate _friendCellViewPrefab;
};

/// The list of suggested clans.
class ClanScroller : public Wired<ClanScrollerFields>, public ListSource {
public:
    void Init() { _clanScroller->SetSource(*this); }
    void Refresh(const std::vector<SharedClan>& clans);

    int NumberOfCells() const override { return static_cast<int>(_data.size()); }
    float CellSize(int row) const override { return _data[row].CellHeight; }
    SceneObject& CellForRow(ListView& list, int row) override;

private:
    std::vector<ClanCellViewData> _data;
};

}  // namespace Halvex
