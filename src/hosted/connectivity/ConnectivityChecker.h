#pragma once

#include "base/Event.h"
#include "hosted/connectivity/ConnectivityStatus.h"

namespace Halvex {

struct ConnectivityTimes {
    float SecondsBetweenWhileConnected = 0;
    float SecondsBetweenWhileNotConnected = 0;
    float TimeoutSeconds = 0;
};

/// Finds out, again and again once it is started, whether the hosted services can be reached.
class ConnectivityChecker {
public:
    virtual ~ConnectivityChecker() = default;

    /// Checks now, giving up a check that is under way, and from then on at its intervals.
    virtual void Start() = 0;
    virtual ConnectivityStatus Status() const = 0;

    Event<> OnCheckFinished;
    /// Raised ahead of `OnCheckFinished` for a check that got no answer in time.
    Event<> OnTimedOut;
};

}  // namespace Halvex
