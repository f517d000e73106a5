/*
 * Runs the screens after a run, won or failed, and turns their buttons into a retry or the next
 * level through GameController. Both screens share one retry path, so a retry is tracked the same
 * way from either.
 */
#include "ui/run/ResultScreens.h"

#include "core/Service.h"
#include "core/analytics/AnalyticsService.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/run/GameController.h"
#include "ui/run/LevelCompleteStars.h"
#include "ui/run/ZoneProgressViewModel.h"

namespace Halvex {
namespace {

constexpr float PauseBeforeStars = 0.1f;
constexpr int StarsForAWin = 3;

void RetryFrom(ViewModel& screen) {
    Service<GameController>::Get()->RestartGame();
    screen.Hide();
    Service<AnalyticsService>::Get()->TrackLevelRetry();
}

}  // namespace

void LevelCompleteViewModel::OnShow() {
    ViewModel::OnShow();
    // The stars of an earlier win are cleared right away, not after the pause in the routine.
    _levelCompleteStars->HideAllStars();
    StartRoutine(ShowStarsRoutine());
    if (_zoneProgress) _zoneProgress->Init();
}

Routine LevelCompleteViewModel::ShowStarsRoutine() {
    co_await Seconds(PauseBeforeStars);
    // Every win shows the full three stars; no score is consulted here.
    _levelCompleteStars->ShowStars(StarsForAWin);
}

void LevelCompleteViewModel::OnContinuePressed() {
    Hide();
    Service<GameController>::Get()->ContinueNextLevel();
}

void LevelCompleteViewModel::OnRetryPressed() {
    RetryFrom(*this);
}

void FailedViewModel::OnShow() {
    ViewModel::OnShow();
    // Switched off on every show, so the skip handler is not reached from this button unless other
    // code turns it on.
    _skipButton->SetActive(false);
}

void FailedViewModel::OnRetryPressed() {
    RetryFrom(*this);
}

void FailedViewModel::OnSkipLevelPressed() {
    Service<GameController>::Get()->ContinueNextLevel();
}

}  // namespace Halvex
