#pragma once

#include "ui/framework/ViewModel.h"

namespace Halvex {

class ClanScroller;

struct FindClansViewModelFields {
    Ref<ClanScroller> _clanScroller;
    Ref<SceneObject> _loadingClansSpinner;
    Ref<SceneObject> _noSuggestedClansArea;
    Ref<SceneObject> _suggestedClansArea;
};

/// Suggests clans to a player who has none, and leads to founding one.
class FindClansViewModel : public Wired<FindClansViewModelFields, ViewModel> {
public:
    void Init();
    void RefreshSuggestedClans();
    void OnOnlineModeChanged(bool enabled);
    void OnCreateClanPressed();
    void OnRefreshSuggestClansButtonPressed();

private:
    void OnShow() override;
    void ShowOnly(const Ref<SceneObject>& area);

    bool _initiated = false;
};

}  // namespace Halvex
