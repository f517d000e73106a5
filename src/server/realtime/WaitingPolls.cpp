#include "server/realtime/WaitingPolls.h"

#include <algorithm>
#include <condition_variable>

namespace Halvex::Server {

struct WaitingPolls::Waiter {
    void Rouse(bool& reason) {
        reason = true;
        Roused.notify_one();
    }

    std::string_view Ticket;
    const std::vector<std::string>& Channels;
    std::condition_variable Roused;
    bool HasNews = false;
    bool Dismissed = false;
};

bool WaitingPolls::WaitForNews(std::unique_lock<std::mutex>& lock, std::string_view ticket,
                               const std::vector<std::string>& channels,
                               std::chrono::steady_clock::time_point deadline) {
    if (_closed) return false;
    for (Waiter* earlier : _waiters) {
        if (earlier->Ticket == ticket) earlier->Rouse(earlier->Dismissed);
    }

    Waiter waiter{ticket, channels};
    _waiters.push_back(&waiter);
    waiter.Roused.wait_until(lock, deadline, [&waiter] { return waiter.HasNews || waiter.Dismissed; });
    std::erase(_waiters, &waiter);
    return waiter.HasNews && !waiter.Dismissed;
}

void WaitingPolls::Wake(const std::vector<std::string>& channelsWithNews) {
    for (const std::string& channel : channelsWithNews) {
        for (Waiter* waiter : _waiters) {
            if (std::ranges::count(waiter->Channels, channel) > 0) waiter->Rouse(waiter->HasNews);
        }
    }
}

void WaitingPolls::Close() {
    _closed = true;
    for (Waiter* waiter : _waiters) waiter->Rouse(waiter->Dismissed);
}

}  // namespace Halvex::Server
