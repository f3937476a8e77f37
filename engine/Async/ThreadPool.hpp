#pragma once
// A fixed set of worker threads running submitted jobs in submission order.
// The engine's shared pool starts on first use and shuts down when the process
// exits: running jobs finish, queued ones are dropped (a task waiting in one
// ends), and the workers are joined. A job that throws is written to the
// console as an unhandled error.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Async/UniqueFunction.hpp"

namespace Engine::Async {

class ThreadPool {
public:
    static ThreadPool& Shared();

    explicit ThreadPool(std::size_t workerCount);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // False (the job dropped) once the pool has shut down.
    bool Submit(UniqueFunction<void()> job);
    std::size_t WorkerCount() const noexcept { return workers_.size(); }
    // Idempotent; waits for the running jobs.
    void Shutdown();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<UniqueFunction<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace Engine::Async
