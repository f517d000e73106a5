/*
 * Creates the shared state behind each tween handle and lets callers adjust, chain and end it. The
 * constructor hands the state to `Tweens`, which keeps and advances it, so a dropped handle stops
 * nothing. Handles are copies that share one state, so each `With...` call changes the tween
 * itself. A sequence is a tween without a `begin`, whose steps hold the states of other tweens.
 * The setters need a handle made for a target, while `IsPlaying` and `Kill` also accept an empty
 * one.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace Halvex {

Tween::Tween(const Owner& target, float duration, std::function<Apply()> begin)
    : _state(std::make_shared<TweenState>()) {
    _state->Target = target.Watch();
    _state->Duration = duration;
    // Copied now, so a later change of the default leaves this tween alone.
    _state->ElasticPeriod = DefaultEasePeriod();
    _state->Begin = std::move(begin);
    Tweens::Get().Add(_state);
}

Tween Tween::WithEase(Ease ease) const {
    _state->Ease = ease;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    _state->Delay = seconds;
    return *this;
}

Tween Tween::WithId(std::string id) const {
    _state->Id = std::move(id);
    return *this;
}

Tween Tween::InPhysicsSteps() const {
    _state->InPhysicsSteps = true;
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    _state->OnComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return _state && !_state->IsOver();
}

void Tween::Kill() const {
    if (_state) _state->Ended = true;
}

TweenSequence::TweenSequence(const Owner& target) : Tween(target, 0, {}) {}

TweenSequence TweenSequence::Then(const Tween& tween) const {
    return Insert(tween, _state->Duration);
}

TweenSequence TweenSequence::With(const Tween& tween) const {
    // Shares the start of the last step, even after a `ThenWait`; with no steps yet it starts at
    // 0.
    return Insert(tween, _state->Steps.empty() ? 0 : _state->Steps.back().Start);
}

TweenSequence TweenSequence::ThenWait(float seconds) const {
    _state->Duration += seconds;
    return *this;
}

TweenSequence TweenSequence::Insert(const Tween& tween, float start) const {
    // `Tweens` skips and drops a tween with this flag, which leaves the sequence as the one that
    // plays it.
    tween._state->InSequence = true;
    _state->Steps.push_back({start, tween._state});
    // The step's delay and length are read here, so set them, and fill a nested sequence, before
    // adding it. A step put at 0.5 with a delay of 0.1 and a duration of 0.3 moves the end to 0.9,
    // unless it is later already.
    _state->Duration = std::max(_state->Duration, start + tween._state->Delay + tween._state->Duration);
    return *this;
}

void KillTweens(const Owner& target) {
    Tweens::Get().KillIf([&target](const TweenState& tween) { return tween.Target == target.Watch(); });
}

void KillTweensWithId(std::string_view id) {
    Tweens::Get().KillIf([id](const TweenState& tween) { return tween.Id == id; });
}

float DefaultEasePeriod() {
    return Tweens::Get().DefaultEasePeriod;
}

void SetDefaultEasePeriod(float seconds) {
    Tweens::Get().DefaultEasePeriod = seconds;
}

}  // namespace Halvex
