#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace Halvex::Server {

/// The long polls that wait for news. For any thread.
class WaitingPolls {
public:
    /// Each holds one of the 4,000 threads that the server has for connections, and the rest are left to other calls.
    static constexpr size_t MostHeld = 3000;

    enum class Outcome {
        News,
        /// Another ticket's poll took its place, as one of the player's other games would.
        Displaced,
        /// Its patience ran out, the same ticket polled again, or the server stops.
        Over,
    };

    /// One poll's place among them: no news from its creation on is missed.
    class Wait {
    public:
        /// Ends the earlier polls of the same player, whatever their ticket. A client that changes its channels drops
        /// its connection, which would otherwise go unnoticed and hold a thread; and a player who signs in again and
        /// again holds one thread all the same.
        Wait(WaitingPolls& polls, std::string player, std::string ticketHash, std::vector<std::string> channels);
        ~Wait();

        /// Blocks.
        Outcome ForNews(std::chrono::steady_clock::time_point deadline);

    private:
        friend class WaitingPolls;

        void Rouse(bool& reason);
        bool IsHeld() const { return !_dismissed && !_displaced; }

        WaitingPolls& _polls;
        std::string _player;
        std::string _ticketHash;
        std::vector<std::string> _channels;
        std::condition_variable _roused;
        bool _hasNews = false;
        bool _dismissed = false;
        bool _displaced = false;
    };

    /// Whether a poll of this player, named by their master id, may wait now. One that replaces the player's earlier
    /// poll always may.
    bool HasRoomFor(const std::string& player);
    void Wake(const std::vector<std::string>& channelsWithNews);
    /// Ends every wait, now and from now on.
    void Close();

private:
    std::mutex _mutex;
    std::vector<Wait*> _waits;
    bool _closed = false;
};

}  // namespace Halvex::Server
