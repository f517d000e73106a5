#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Action.h"
#include "base/Math.h"
#include "engine/tween/Ease.h"

namespace Halvex {

struct TweenState;

/// A change over time. It plays from the moment it is made and ends with its target; this is a handle to it, which
/// need not be kept:
///
///     TweenScale(star, 1, 1.2f).WithEase(Ease::OutBounce).OnComplete({this, &Stars::ShowNext});
class Tween {
public:
    /// Shows the state at an eased progress.
    using Apply = std::function<void(float progress)>;

    Tween() = default;
    /// `begin` runs when the tween's turn comes, after any delay: that is the time to read where it starts from.
    Tween(const Owner& target, float duration, std::function<Apply()> begin);

    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    Tween WithId(std::string id) const;
    /// Advances it in the physics steps and not once a frame.
    Tween InPhysicsSteps() const;
    Tween OnComplete(Action<> action) const;

    bool IsPlaying() const;
    /// Leaves things as they are now; the completion action is not called.
    void Kill() const;

protected:
    friend class TweenSequence;

    std::shared_ptr<TweenState> _state;
};

/// Plays tweens one after another, each taking over the time that the one before it left unused.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(const Owner& target);

    TweenSequence Then(const Tween& tween) const;
    /// Plays it alongside the tween added last.
    TweenSequence With(const Tween& tween) const;
    TweenSequence ThenWait(float seconds) const;

private:
    TweenSequence Insert(const Tween& tween, float start) const;
};

void KillTweens(const Owner& target);
void KillTweensWithId(std::string_view id);

/// The period that elastic eases of tweens made from now on get, in seconds; 0 lets each take the usual share of its
/// own length.
float DefaultEasePeriod();
void SetDefaultEasePeriod(float seconds);

/// Takes a number, vector or colour from what `get` gives when the tween begins to `to`. `get` and `set` may rely on
/// the target, and on nothing that could die before it.
template <class Get, class Set, class Value>
Tween TweenProperty(const Owner& target, Get get, Set set, Value to, float duration) {
    return Tween(target, duration, [=]() -> Tween::Apply {
        return [from = get(), set, to](float progress) {
            if constexpr (std::is_integral_v<Value>) {
                set(static_cast<Value>(std::lround(from + (static_cast<double>(to) - from) * progress)));
            } else {
                set(progress == 1 ? to : from + (to - from) * progress);
            }
        };
    });
}

/// Hands `set` each value on the way from `from` to `to`.
template <class Set, class Value>
Tween TweenValue(const Owner& target, Value from, Value to, float duration, Set set) {
    return TweenProperty(
        target, [from] { return from; }, set, to, duration);
}

}  // namespace Halvex
