#pragma once

#include "ui/framework/ViewModel.h"

namespace Halvex {

class SocialTabMenu;

struct SocialViewModelFields {
    Ref<SocialTabMenu> _tabMenu;
    Ref<SceneObject> _offlinePanel;
};

/// The social page: clans and friends, or a panel over them while the game is offline.
class SocialViewModel : public Wired<SocialViewModelFields, ViewModel> {
private:
    void OnCreate() override;
    void OnShow() override;
    void OnOnlineModeChanged(bool online);
};

}  // namespace Halvex
