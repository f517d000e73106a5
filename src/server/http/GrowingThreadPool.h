#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace Halvex::Server {

/// Starts another thread whenever a job finds none idle, and ends a thread that has been idle for `IdleTime`. Every
/// open connection holds a thread, and a long poll holds it for many seconds, so a pool of a fixed size would either
/// starve or stand mostly unused, and one that never shrinks keeps what a single burst made it.
class GrowingThreadPool {
public:
    static constexpr std::chrono::seconds IdleTime{5};

    explicit GrowingThreadPool(size_t maxThreads) : _maxThreads(maxThreads) {}
    ~GrowingThreadPool() { Finish(); }

    void Add(std::function<void()> job);
    /// Returns when every job is done.
    void Finish();

private:
    /// A thread that waits for a job to be handed to it.
    struct Idler {
        std::condition_variable Woken;
        std::function<void()> Job;
    };

    void Work();
    /// Empty once the thread is to end.
    std::function<void()> NextJob(std::unique_lock<std::mutex>& lock);
    /// Gives the thread that ended before this one, which has nothing left to do but return.
    std::jthread Retire();

    const size_t _maxThreads;

    std::mutex _mutex;
    std::map<std::thread::id, std::jthread> _threads;
    std::jthread _retired;
    /// The latest first: it takes the next job, so that under a steady load the threads that are not needed stay idle
    /// long enough to end.
    std::list<Idler*> _idle;
    /// For when every thread is busy and no other may start.
    std::deque<std::function<void()>> _jobs;
    bool _finishing = false;
};

}  // namespace Halvex::Server
