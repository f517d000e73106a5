#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Action.h"

namespace Halvex {

struct RunningRoutine;

/// Work that spans frames, written as a coroutine. It does nothing until it is started or awaited by another routine,
/// which then also receives its exceptions.
///
/// Take parameters by value, and never write one as a lambda with captures: both would be gone after the first wait.
/// A routine that is a method of an `Owner` is never resumed after that owner's death; whoever awaited it gets a
/// `NullRefError`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    struct promise_type {
        promise_type() = default;
        template <class First, class... Rest>
            requires requires(First& first) { first.Watch(); }
        promise_type(First& first, Rest&...) : Self(first.Watch()) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        LifeWatch Self;
        Handle Caller;
        RunningRoutine* Running = nullptr;
        std::exception_ptr Error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const;
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Handle frame) : _frame(frame) {}

    Handle _frame;
};

/// When a suspended routine wants to go on. Made by the functions below.
struct [[nodiscard]] Wait {
    int64_t Frame = 0;
    double Time = 0;
    bool AtEndOfFrame = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

Wait NextFrame();
Wait Frames(int count);
/// Of game time; always at least until the next frame.
Wait Seconds(float seconds);
/// After this frame has been drawn.
Wait EndOfFrame();

// Each asks at once, and then once a frame.
Routine Until(std::function<bool()> condition);

/// Runs the routines one after another; an exception skips the rest.
Routine InSequence(std::vector<Routine> routines);
/// Runs the routines side by side until all have ended; an exception stops the others.
Routine AllOf(std::vector<Routine> routines);

template <std::same_as<Routine>... More>
std::vector<Routine> RoutineList(More... routines) {
    std::vector<Routine> list;
    (list.push_back(std::move(routines)), ...);
    return list;
}

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsRunning() const;
    /// Neither of its handlers is called.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _running;
};

/// Starts a routine that ends with its owner, and runs it up to its first wait. An exception goes to `onError`, or
/// without one to the log. A component's own `StartRoutine` also ends when the component is switched off.
RoutineHandle RunRoutine(const Owner& owner, Routine routine, Action<> onComplete = {},
                         Action<const std::exception&> onError = {});

}  // namespace Halvex
