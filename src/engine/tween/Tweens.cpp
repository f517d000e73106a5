/*
 * Drives the tweens: `Advance` adds the frame time to each one's clock and `PlayTo` turns that
 * time into eased progress, passing it on to the steps of a sequence. Ending a tween merely sets a
 * flag, and the list is swept after the loop, so callbacks may kill or make tweens while it runs.
 */
#include "engine/tween/Tweens.h"

#include "engine/device/Clock.h"

namespace Halvex {
namespace {

/// Summed frame lengths fall a hair short of the duration that they add up to.
constexpr float RoundingSlack = 1e-4f;

}  // namespace

void TweenState::PlayTo(float time) {
    time -= Delay;
    // Within the delay nothing has begun, so `Begin` has yet to read its starting value.
    if (IsOver() || time < 0) return;
    const bool finished = time + RoundingSlack >= Duration;

    // Emptying `Begin` as it is called makes it run once.
    if (Begin) Apply = std::exchange(Begin, {})();
    if (Apply) {
        // Seconds become a share of the length: a period of 0.3 in a tween of 1.5 gives 0.2.
        const float period = ElasticPeriod > 0 && Duration > 0 ? ElasticPeriod / Duration : UsualElasticPeriod;
        Apply(Eased(Ease, finished ? 1 : time / Duration, period));
    }
    for (size_t i = 0; i < Steps.size() && !IsOver(); ++i) {
        // On the last call the slack is added so that rounding cannot leave the final step
        // unfinished.
        Steps[i].Tween->PlayTo((finished ? Duration + RoundingSlack : time) - Steps[i].Start);
    }

    if (finished && !IsOver()) {
        // Set before the callback, which therefore sees the tween as no longer playing.
        Ended = true;
        OnComplete();
    }
}

void Tweens::KillIf(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : _playing) {
        if (!tween->InSequence && matches(*tween)) tween->Ended = true;
    }
}

void Tweens::Advance() {
    // Tweens made by callbacks are appended and wait for the next call; an index survives the
    // growth of the list, where an iterator might not.
    for (size_t i = 0, count = _playing.size(); i < count; ++i) {
        TweenState& tween = *_playing[i];
        if (tween.InSequence || tween.InPhysicsSteps != Clock::InPhysicsStep()) continue;
        try {
            tween.PlayTo(tween.Elapsed += Clock::DeltaTime());
        } catch (const std::exception& error) {
            Log::Exception(error);
            tween.Ended = true;
        }
    }
    std::erase_if(_playing, [](const auto& tween) { return tween->InSequence || tween->IsOver(); });
}

}  // namespace Halvex
