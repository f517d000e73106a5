#pragma once

#include "ui/framework/ViewModel.h"

namespace Halvex {

class LevelCompleteStars;
class ZoneProgressViewModel;

struct LevelCompleteViewModelFields {
    Ref<LevelCompleteStars> _levelCompleteStars;
    /// May be missing.
    Ref<ZoneProgressViewModel> _zoneProgress;
};

/// Celebrates a win, and leads on to the next level or back to the same.
class LevelCompleteViewModel : public Wired<LevelCompleteViewModelFields, ViewModel> {
public:
    void OnContinuePressed();
    void OnRetryPressed();

private:
    void OnShow() override;

    Routine ShowStarsRoutine();
};

struct FailedViewModelFields {
    Ref<SceneObject> _skipButton;
};

/// Offers another try at a level that was lost.
class FailedViewModel : public Wired<FailedViewModelFields, ViewModel> {
public:
    void OnRetryPressed();
    void OnSkipLevelPressed();

private:
    void OnShow() override;
};

}  // namespace Halvex
