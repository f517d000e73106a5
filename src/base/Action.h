#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Log.h"
#include "base/Ref.h"

namespace Halvex {

/// A callback that belongs to an owner and ends with it. There is no way to make one without naming the owner, so
/// whatever takes an `Action` is safe to hand a lambda that captures `this`:
///
///     friends->Refresh({this, [this] { Redraw(); }}, {this, &FriendsList::OnRefreshFailed});
///
/// Calling an empty action, or one whose owner is gone, does nothing. An exception is logged and goes no further.
template <class... Args>
class Action {
public:
    Action() = default;

    /// `function` is a method of the owner or any callable. It may take all of the arguments or none.
    template <class OwnerType, class Function>
    Action(OwnerType* owner, Function function) : _owner(owner->Watch()) {
        auto call = [owner, function = std::move(function)]([[maybe_unused]] Args... args) mutable {
            (void)owner;
            if constexpr (!std::is_member_function_pointer_v<Function>) {
                if constexpr (std::is_invocable_v<Function&, Args...>) {
                    function(std::forward<Args>(args)...);
                } else {
                    function();
                }
            } else if constexpr (std::is_invocable_v<Function, OwnerType*, Args...>) {
                (owner->*function)(std::forward<Args>(args)...);
            } else {
                (owner->*function)();
            }
        };
        _function = std::make_shared<std::function<void(Args...)>>(std::move(call));
    }

    /// True while calling it would do something.
    explicit operator bool() const { return _owner.Alive(); }
    bool BelongsTo(const Owner& owner) const { return _owner == owner.Watch(); }

    void operator()(Args... args) const {
        if (!_owner.Alive()) return;
        // The callback may well replace or destroy the action that holds it.
        const auto function = _function;
        Guarded([&] { (*function)(std::forward<Args>(args)...); });
    }

private:
    LifeWatch _owner;
    std::shared_ptr<std::function<void(Args...)>> _function;
};

}  // namespace Halvex
