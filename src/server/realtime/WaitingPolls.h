#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Server {

/// The long polls that wait for news. One mutex, the caller's, guards every call.
class WaitingPolls {
public:
    /// Lets go of the lock while it waits. False when the wait ended for another reason than news. A ticket has one
    /// waiting poll: a client that changes its channels drops its connection, which would otherwise go unnoticed.
    bool WaitForNews(std::unique_lock<std::mutex>& lock, std::string_view ticket,
                     const std::vector<std::string>& channels, std::chrono::steady_clock::time_point deadline);
    void Wake(const std::vector<std::string>& channelsWithNews);
    /// Ends every wait, now and from now on.
    void Close();

private:
    struct Waiter;

    std::vector<Waiter*> _waiters;
    bool _closed = false;
};

}  // namespace Halvex::Server
