#pragma once

#include "social/profiles/HalvexProfile.h"
#include "ui/framework/ViewStack.h"

namespace Halvex {

struct FriendsTabViewModelFields {
    Ref<ViewStack> _viewStack;
    /// The friend list and the friend chat.
    std::vector<Ref<ViewModel>> _viewModels;
};

/// Shows either the friend list or the chat with one friend, and stays as it was left.
class FriendsTabViewModel : public Wired<FriendsTabViewModelFields, ViewModel> {
public:
    void OpenFriendsList();
    void OpenFriendChat(const SharedProfile& profile);

private:
    void OnShow() override;

    bool _initiated = false;
};

}  // namespace Halvex
