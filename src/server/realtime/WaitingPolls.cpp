/*
 * Parks the threads of long polls until news, a deadline or an ending. Each `Wait` lists itself on
 * construction and unlists itself on destruction, and one mutex guards the list and every flag.
 * News that arrives between construction and `ForNews` stays in its flag, so it is not lost.
 */
#include "server/realtime/WaitingPolls.h"

#include <algorithm>

namespace Halvex::Server {

WaitingPolls::Wait::Wait(WaitingPolls& polls, std::string player, std::string ticketHash,
                         std::vector<std::string> channels)
    : _polls(polls), _player(std::move(player)), _ticketHash(std::move(ticketHash)), _channels(std::move(channels)) {
    const std::scoped_lock lock(_polls._mutex);
    for (Wait* earlier : _polls._waits) {
        if (earlier->_player != _player) continue;
        earlier->Rouse(earlier->_ticketHash == _ticketHash ? earlier->_dismissed : earlier->_displaced);
    }
    // After `Close`, a new wait starts out ended and `ForNews` returns at once.
    _dismissed = _polls._closed;
    _polls._waits.push_back(this);
}

WaitingPolls::Wait::~Wait() {
    const std::scoped_lock lock(_polls._mutex);
    std::erase(_polls._waits, this);
}

WaitingPolls::Outcome WaitingPolls::Wait::ForNews(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(_polls._mutex);
    // Testing the flags covers both a rousing that came before the wait and a spurious wakeup.
    _roused.wait_until(lock, deadline, [this] { return _hasNews || !IsHeld(); });
    // An ending outranks news: a wait with both flags set does not report `News`.
    if (_dismissed) return Outcome::Over;
    if (_displaced) return Outcome::Displaced;
    return _hasNews ? Outcome::News : Outcome::Over;
}

void WaitingPolls::Wait::Rouse(bool& reason) {
    reason = true;
    _roused.notify_one();
}

bool WaitingPolls::HasRoomFor(const std::string& player) {
    const std::scoped_lock lock(_mutex);
    // Ended waits count towards the size until they are destroyed, but no longer earn their player
    // a place.
    return _waits.size() < MostHeld ||
           std::ranges::any_of(_waits, [&](const Wait* wait) { return wait->_player == player && wait->IsHeld(); });
}

void WaitingPolls::Wake(const std::vector<std::string>& channelsWithNews) {
    const std::scoped_lock lock(_mutex);
    for (const std::string& channel : channelsWithNews) {
        for (Wait* wait : _waits) {
            if (std::ranges::count(wait->_channels, channel) > 0) wait->Rouse(wait->_hasNews);
        }
    }
}

void WaitingPolls::Close() {
    const std::scoped_lock lock(_mutex);
    _closed = true;
    for (Wait* wait : _waits) wait->Rouse(wait->_dismissed);
}

}  // namespace Halvex::Server
