#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// The threads that serve the stand-in's connections. A connection that finds no idle worker gets a new one, up to a
/// limit, so that a request does not wait while slow clients hold the workers that there are.
class WorkerPool final : public httplib::TaskQueue {
public:
    explicit WorkerPool(std::size_t mostWorkers) : mostWorkers(mostWorkers) {}
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override;
    /// Runs the jobs that are waiting, then ends every worker.
    void shutdown() override;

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
