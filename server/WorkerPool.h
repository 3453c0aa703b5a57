#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// The threads that answer the stand-in's whole requests. A request that finds no idle worker gets a new one, up to a
/// limit.
class WorkerPool final {
public:
    explicit WorkerPool(std::size_t mostWorkers) : mostWorkers(mostWorkers) {}
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool() { shutdown(); }

    /// False, and the job is dropped, once the pool is shutting down.
    bool add(std::function<void()> job);
    /// Runs the jobs that are waiting, then ends every worker.
    void shutdown();

private:
    void work();

    const std::size_t mostWorkers;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> workers;
    std::size_t idleWorkers = 0;
    bool stopping = false;
};

} // namespace server
