/*
 * Hands each job to an idle thread, or queues it and starts a thread while the limit allows. A
 * worker takes queued jobs before it goes idle, and retires when it has waited too long. One mutex
 * guards all shared state, and threads are joined only after it is released, since they need it to
 * end.
 */
#include "server/http/GrowingThreadPool.h"

#include <utility>

#include "base/Log.h"

namespace Halvex::Server {

void GrowingThreadPool::Add(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    if (!_idle.empty()) {
        Idler& idler = *_idle.front();
        _idle.pop_front();
        idler.Job = std::move(job);
        // Notified under the lock, because the idler lives on the waiting thread's stack and is
        // gone once that thread moves on.
        idler.Woken.notify_one();
        return;
    }
    _jobs.push_back(std::move(job));
    if (_threads.size() < _maxThreads) {
        Guarded([this] {
            // The new thread waits for the mutex held here, so it is in the map before it could
            // look itself up.
            std::jthread thread([this] { Work(); });
            const std::thread::id id = thread.get_id();
            _threads.emplace(id, std::move(thread));
        });
    }
}

void GrowingThreadPool::Finish() {
    std::map<std::thread::id, std::jthread> threads;
    std::jthread retired;
    {
        const std::scoped_lock lock(_mutex);
        _finishing = true;
        for (Idler* idler : _idle) idler->Woken.notify_one();
        threads.swap(_threads);
        retired.swap(_retired);
    }
}

void GrowingThreadPool::Work() {
    // Joined once the lock is given up.
    std::jthread retiredBefore;
    std::unique_lock lock(_mutex);
    while (const std::function<void()> job = NextJob(lock)) {
        lock.unlock();
        Guarded(job);
        lock.lock();
    }
    // When finishing, `Finish` has already taken the threads out of the map.
    if (!_finishing) retiredBefore = Retire();
}

std::function<void()> GrowingThreadPool::NextJob(std::unique_lock<std::mutex>& lock) {
    if (!_jobs.empty()) {
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }
    Idler idler;
    const auto place = _idle.insert(_idle.begin(), &idler);
    idler.Woken.wait_for(lock, IdleTime, [&] { return idler.Job || _finishing; });
    // Whoever hands over a job also takes the idler off the list.
    if (!idler.Job) _idle.erase(place);
    return std::move(idler.Job);
}

std::jthread GrowingThreadPool::Retire() {
    std::jthread self = std::move(_threads.extract(std::this_thread::get_id()).mapped());
    return std::exchange(_retired, std::move(self));
}

}  // namespace Halvex::Server
