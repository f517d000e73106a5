#include "server/store/DatabaseThread.h"

#include <algorithm>
#include <utility>

namespace Halvex::Server {

DatabaseThread::DatabaseThread(const std::filesystem::path& file, Sql schema)
    : _database(file, schema), _thread([this](const std::stop_token& stop) {
          for (std::vector<Job> jobs = AwaitJobs(stop); !jobs.empty(); jobs = AwaitJobs(stop)) RunTogether(jobs);
      }) {}

void DatabaseThread::Transact(const Work& work) {
    Job job{&work};
    std::future<std::exception_ptr> outcome = job.Outcome.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _jobQueued.notify_one();
    if (const std::exception_ptr failure = outcome.get()) std::rethrow_exception(failure);
}

std::vector<DatabaseThread::Job> DatabaseThread::AwaitJobs(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _jobQueued.wait(lock, stop, [this] { return !_jobs.empty(); });
    return std::exchange(_jobs, {});
}

void DatabaseThread::RunTogether(std::vector<Job>& jobs) {
    const std::exception_ptr sharedFailure = Attempt([this, &jobs](Database&) {
        for (Job& job : jobs) {
            job.Failure = Attempt(*job.Run);
            // SQLite ends the whole transaction on some failures, such as a full disk in the middle of a statement, and
            // the jobs after it would each be committed on their own, and then answered with the shared failure.
            if (job.Failure && !_database.InTransaction()) std::rethrow_exception(job.Failure);
        }
    });
    for (Job& job : jobs) {
        if (sharedFailure) job.Failure = sharedFailure;
    }
    // The disk may be full of the log. Emptied before the callers hear of the failure, it has room for their next try.
    if (std::ranges::any_of(jobs, [](const Job& job) { return Database::IsDiskFull(job.Failure); }))
        _database.FoldLog();
    for (Job& job : jobs) job.Outcome.set_value(job.Failure);
}

std::exception_ptr DatabaseThread::Attempt(const Work& work) {
    try {
        Transaction transaction(_database);
        work(_database);
        transaction.Commit();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace Halvex::Server
