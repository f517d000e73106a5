#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "server/store/Database.h"

namespace Halvex::Server {

/// Owns a database, and does every other thread's work on it, one job after another. A commit costs more than most jobs
/// do, so the jobs that have queued up share one.
class DatabaseThread {
public:
    using Work = std::function<void(Database&)>;

    DatabaseThread(const std::filesystem::path& file, Sql schema);

    /// Returns when the work is committed. When it throws, it is undone, and the exception comes out here.
    void Transact(const Work& work);

private:
    struct Job {
        const Work* Run;
        std::exception_ptr Failure;
        std::promise<std::exception_ptr> Outcome;
    };

    /// Empty once the thread is to stop.
    std::vector<Job> AwaitJobs(const std::stop_token& stop);
    void RunTogether(std::vector<Job>& jobs);
    std::exception_ptr Attempt(const Work& work);

    Database _database;
    std::mutex _mutex;
    std::condition_variable_any _jobQueued;
    std::vector<Job> _jobs;
    std::jthread _thread;
};

}  // namespace Halvex::Server
