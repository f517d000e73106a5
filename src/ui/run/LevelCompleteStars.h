#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Image;

struct LevelCompleteStarsFields {
    Ref<Image> _star1;
    Ref<Image> _star2;
    Ref<Image> _star3;
    float kStarShowDelay = 0.4f;
};

/// Drops up to three stars into place, one after another.
class LevelCompleteStars : public Wired<LevelCompleteStarsFields> {
public:
    void HideAllStars();
    void ShowStars(int starsEarnt);
    void AnimateStar(Image& star);

private:
    void OnStart() override { HideAllStars(); }

    Routine ShowStarsRoutine(int starsEarnt);
};

}  // namespace Halvex
