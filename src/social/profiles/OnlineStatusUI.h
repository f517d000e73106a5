#pragma once

#include "engine/scene/Component.h"
#include "social/profiles/HalvexProfile.h"

namespace Halvex {

class Text;

struct OnlineStatusUIFields {
    Ref<SceneObject> _onlineIcon;
    Ref<SceneObject> _offlineIcon;
    Ref<Text> _statusText;
};

/// Says that a friend is online, or when they last were. For anyone else it hides itself.
class OnlineStatusUI : public Wired<OnlineStatusUIFields> {
public:
    void Init(SharedProfile profile);
    void Refresh();

private:
    void OnEnable() override { StartRoutine(RefreshRoutine()); }
    Routine RefreshRoutine();

    SharedProfile _halvexProfile;
};

}  // namespace Halvex
