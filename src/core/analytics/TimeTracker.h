#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// Keeps the install time, the play time and the counts of sessions and of days in a row. It goes by the device's
/// clock, so skipping the game's clock forward does not move it.
class TimeTracker : public Component {
public:
    /// Takes the play time from the preferences again.
    void Init();

    int GetSecondsSinceInstall() const;
    /// Also stores it, which nothing else does.
    int GetTotalSecondsPlayed() const;
    int GetSessionCount() const { return _sessionCount; }
    int GetConsecutiveDaysPlayed() const { return _consecutiveDays; }
    int GetDaysSinceInstall() const;

    void OnApplicationPause(bool paused) override { SetInForeground(!paused); }
    void OnApplicationFocus(bool focused) override { SetInForeground(focused); }

    Event<> OnNewSession;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetInForeground(bool inForeground);
    void StartSession();
    void CountSession(DateTime lastAppLoadTime);
    void CountDay(DateTime lastDayAppLoadTime);

    /// When the game last started or came back to the foreground.
    DateTime _now;
    DateTime _firstAppLoadTime;
    double _totalSecondsPlayed = 0;
    int _consecutiveDays = 0;
    int _sessionCount = 0;
    bool _sessionStarted = false;
};

}  // namespace Halvex
