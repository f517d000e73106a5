#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Image;
class Text;

struct LevelProgressBarFields {
    Ref<Text> _levelText;
    Ref<Text> _nextLevelText;
    Ref<Text> _percentText;
    Ref<Image> _progressBar;
    Ref<SceneObject> _youMarker;
    /// Each frame closes the gap to the target by one part in this many.
    float _progressEasingSpeed = 10;
};

/// Shows how much of the level lies behind the player.
class LevelProgressBar : public Wired<LevelProgressBarFields> {
public:
    void Init();
    void SetProgress(float playerPercent) { _percent = playerPercent; }

private:
    void OnUpdate() override;

    float _percent = 0;
};

}  // namespace Halvex
