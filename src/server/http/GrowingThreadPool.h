#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Halvex::Server {

/// Starts another thread whenever a job finds none idle. Every open connection holds a thread, and a long poll holds it
/// for many seconds, so a pool of a fixed size would either starve or stand mostly unused.
class GrowingThreadPool {
public:
    explicit GrowingThreadPool(size_t maxThreads) : _maxThreads(maxThreads) {}
    ~GrowingThreadPool() { Finish(); }

    void Add(std::function<void()> job);
    /// Returns when every job is done.
    void Finish();

private:
    void Work();

    const size_t _maxThreads;
    std::vector<std::jthread> _threads;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    size_t _unfinishedJobs = 0;
    bool _finishing = false;
};

}  // namespace Halvex::Server
