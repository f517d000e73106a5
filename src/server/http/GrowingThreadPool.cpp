#include "server/http/GrowingThreadPool.h"

#include "base/Log.h"

namespace Halvex::Server {

void GrowingThreadPool::Add(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (++_unfinishedJobs > _threads.size() && _threads.size() < _maxThreads) {
        Guarded([this] { _threads.emplace_back([this] { Work(); }); });
    }
    _changed.notify_one();
}

void GrowingThreadPool::Finish() {
    {
        const std::scoped_lock lock(_mutex);
        _finishing = true;
    }
    _changed.notify_all();
    _threads.clear();
}

void GrowingThreadPool::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _finishing || !_jobs.empty(); });
        if (_jobs.empty()) return;

        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        Guarded(job);
        lock.lock();
        --_unfinishedJobs;
    }
}

}  // namespace Halvex::Server
