#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/tween/Tween.h"

namespace Halvex {

/// What a `Tween` is a handle to.
struct TweenState {
    struct Step {
        float Start = 0;
        std::shared_ptr<TweenState> Tween;
    };

    LifeWatch Target;
    std::string Id;
    float Duration = 0;
    float Delay = 0;
    Halvex::Ease Ease = DefaultEase;
    float ElasticPeriod = 0;
    bool InPhysicsSteps = false;
    std::function<Tween::Apply()> Begin;
    Tween::Apply Apply;
    Action<> OnComplete;
    /// Of a sequence.
    std::vector<Step> Steps;

    float Elapsed = 0;
    bool InSequence = false;
    bool Ended = false;

    bool IsOver() const { return Ended || !Target.Alive(); }
    /// Shows the state at that many seconds after the start of its delay.
    void PlayTo(float time);
};

/// Advances the playing tweens, in the order in which they were made.
class Tweens : public System<Tweens> {
public:
    void Add(std::shared_ptr<TweenState> tween) { _playing.push_back(std::move(tween)); }
    /// Steps of a sequence are only ever ended with it.
    void KillIf(const std::function<bool(const TweenState&)>& matches);
    void Clear() { _playing.clear(); }

    /// Inside a physics step, those that asked for it; otherwise the rest.
    void Advance();

    float DefaultEasePeriod = 0;

private:
    std::vector<std::shared_ptr<TweenState>> _playing;
};

}  // namespace Halvex
