/*
 * Eases the bar towards the target that SetProgress stores and writes the percentage from the bar
 * itself, so the number and the fill agree.
 */
#include "ui/run/LevelProgressBar.h"

#include "core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "gameplay/run/GameController.h"

namespace Halvex {

void LevelProgressBar::Init() {
    _percent = 0;
    _progressBar->SetFillAmount(0);
    const int64_t level = Service<GameController>::Get()->Level();
    _levelText->SetNumber(level);
    _nextLevelText->SetNumber(level + 1);
    _youMarker->SetActive(false);
}

void LevelProgressBar::OnUpdate() {
    const float fill = _progressBar->FillAmount();
    // With a speed of 10 and a target of 0.5, the fill goes from 0 to 0.05 and then 0.095. The
    // steps are per frame, so a higher frame rate fills it faster.
    _progressBar->SetFillAmount(fill + (_percent - fill) / _progressEasingSpeed);
    _percentText->SetText(fmt::format("{0}%", static_cast<int>(std::ceil(_progressBar->FillAmount() * 100))));
}

}  // namespace Halvex
