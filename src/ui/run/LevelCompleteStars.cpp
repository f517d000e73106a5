/*
 * Hides the three stars, then switches on the earned ones in turn, each with its own shrinking
 * bounce.
 */
#include "ui/run/LevelCompleteStars.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Image.h"

namespace Halvex {

void LevelCompleteStars::HideAllStars() {
    for (const Ref<Image>& star : {_star1, _star2, _star3}) star->Object().SetActive(false);
}

void LevelCompleteStars::ShowStars(int starsEarnt) {
    Object().SetActive(true);
    StartRoutine(ShowStarsRoutine(starsEarnt));
}

void LevelCompleteStars::AnimateStar(Image& star) {
    star.SetTint(Colors::White);
    // Starts half as large again and settles at its normal size, so the star seems to land.
    star.Object().SetLocalScale(1.5f);
    TweenScale(star.Object(), 1, 1.2f).WithEase(Ease::OutBounce);
}

Routine LevelCompleteStars::ShowStarsRoutine(int starsEarnt) {
    HideAllStars();
    const std::array stars{_star1, _star2, _star3};
    // More than three earned still shows three; zero or less shows none.
    for (int i = 0; i < starsEarnt && i < std::ssize(stars); ++i) {
        // The first star comes at once. With the default delay of 0.4 the others follow at 0.4 and
        // 0.8 seconds, while earlier ones are still bouncing.
        if (i > 0) co_await Seconds(kStarShowDelay);
        stars[i]->Object().SetActive(true);
        AnimateStar(*stars[i]);
    }
}

}  // namespace Halvex
