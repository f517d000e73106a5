#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Action.h"

namespace Halvex {

/// Tells its subscribers, in the order in which they subscribed. A subscription ends with its owner.
///
/// A handler may subscribe, unsubscribe, raise the event again or destroy it. Those who subscribe during a raise hear
/// the next one; those who leave during a raise hear no more of it.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Action<Args...> handler) {
        if (!_state) _state = std::make_shared<State>();
        if (_state->Raising == 0) std::erase_if(_state->Handlers, [](const auto& held) { return !held; });
        _state->Handlers.push_back(std::move(handler));
    }

    template <class OwnerType, class Function>
    void Subscribe(OwnerType* owner, Function function) {
        Subscribe(Action<Args...>(owner, std::move(function)));
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Owner* owner) {
        if (!_state) return;
        for (auto& handler : _state->Handlers) {
            if (handler.BelongsTo(*owner)) handler = {};
        }
    }

    void UnsubscribeAll() {
        if (_state) std::ranges::fill(_state->Handlers, Action<Args...>());
    }

    void Raise(Args... args) const {
        const std::shared_ptr<State> state = _state;
        if (!state) return;
        ++state->Raising;
        for (size_t i = 0, count = state->Handlers.size(); i < count; ++i) state->Handlers[i](args...);
        --state->Raising;
    }

private:
    struct State {
        std::vector<Action<Args...>> Handlers;
        int Raising = 0;
    };

    std::shared_ptr<State> _state;
};

}  // namespace Halvex
