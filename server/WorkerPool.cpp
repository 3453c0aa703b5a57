/*
 * Queues jobs under one mutex and runs them on threads started on demand; once stopping is set
 * add() refuses jobs, while the workers empty the queue before they return and are joined.
 */
#include "server/WorkerPool.h"

namespace server {

bool WorkerPool::add(std::function<void()> job) {
    std::lock_guard lock{mutex};
    if (stopping)
        return false;
    jobs.push_back(std::move(job));
    // A job that no idle worker will take gets a worker of its own.
    if (jobs.size() > idleWorkers && workers.size() < mostWorkers)
        workers.emplace_back([this] { work(); });
    ready.notify_one();
    return true;
}

void WorkerPool::shutdown() {
    {
        std::lock_guard lock{mutex};
        stopping = true;
    }
    ready.notify_all();
    for (std::thread& worker : workers)
        if (worker.joinable())
            worker.join();
}

void WorkerPool::work() {
    std::unique_lock lock{mutex};
    while (true) {
        ++idleWorkers;
        ready.wait(lock, [this] { return stopping || !jobs.empty(); });
        --idleWorkers;
        // Woken with nothing queued means stopping: the wait ends for no other reason.
        if (jobs.empty())
            return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked while the job runs, so other workers go on and a job may itself call add().
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace server
