#pragma once

#include <utility>

#include "engine/routine/Routine.h"

namespace Halvex {

/// Lets a routine wait for an operation that answers through callbacks. It is a local of that routine, so callbacks
/// that come after the routine has ended go nowhere:
///
///     Pending fetch;
///     catalog.Fetch(fetch.EndsWith(), fetch.EndsWith([](const HalvexError& error) { ... }));
///     co_await fetch;
class Pending : public Owner {
    template <class Function>
    struct Ending {
        Pending* Operation;
        Function Then;

        template <class... Args>
        operator Action<Args...>() const {
            return {Operation, [operation = Operation, then = Action<Args...>(Operation, Then)](Args... args) {
                        operation->_done = true;
                        then(std::forward<Args>(args)...);
                    }};
        }
    };

public:
    /// An action of whichever kind is asked for, which ends the wait and calls `function`.
    template <class Function = void (*)()>
    Ending<Function> EndsWith(Function function = [] {}) {
        return {this, std::move(function)};
    }

    Routine operator co_await() const {
        return Until([this] { return _done; });
    }

private:
    bool _done = false;
};

}  // namespace Halvex
