#pragma once

#include "social/clans/HalvexClan.h"
#include "ui/framework/ViewStack.h"

namespace Halvex {

struct ClansTabViewModelFields {
    Ref<ViewStack> _viewStack;
    /// The search for a clan and the clan chat.
    std::vector<Ref<ViewModel>> _viewModels;
};

/// Shows the chat of the player's clan, or the way to find one.
class ClansTabViewModel : public Wired<ClansTabViewModelFields, ViewModel> {
public:
    void Init();
    void OpenFindClans();
    void OpenClanChat(const SharedClan& clan);

private:
    void OnShow() override;

    bool _initiated = false;
};

}  // namespace Halvex
