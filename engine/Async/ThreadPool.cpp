/*
 * Runs jobs from one queue guarded by mutex_: Submit appends, and each worker takes the front job
 * and runs it with the lock released. Shutdown sets stopping_, which turns away new jobs and makes
 * workers leave their loop, then joins them.
 */
#include "engine/Async/ThreadPool.hpp"

#include <algorithm>
#include <exception>

#include "engine/Async/Dispatcher.hpp"
#include "engine/Console/Console.hpp"

namespace Engine::Async {

ThreadPool& ThreadPool::Shared() {
    // Made after the dispatcher, so it shuts down first at exit.
    Dispatcher::IsMainThread();
    // Gives 2 to 8 workers: 4 hardware threads make 3 workers, 16 make 8, and an unknown count of
    // 0 makes 2.
    static ThreadPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 3, 9) - 1);
    return pool;
}

ThreadPool::ThreadPool(std::size_t workerCount) {
    workerCount = std::max<std::size_t>(workerCount, 1);
    workers_.reserve(workerCount);
    for (std::size_t i = 0; i < workerCount; ++i) workers_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
    Shutdown();
}

bool ThreadPool::Submit(UniqueFunction<void()> job) {
    if (!job) return false;
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            jobs_.push_back(std::move(job));
            wake_.notify_one();
            return true;
        }
    }
    return false;  // the job is dropped here, outside the lock
}

void ThreadPool::Shutdown() {
    std::deque<UniqueFunction<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && workers_.empty()) return;
        stopping_ = true;
        // Queued jobs are moved out and destroyed only after the join, without the lock: dropping
        // a job can end a waiting coroutine, whose cleanup may call Submit.
        dropped.swap(jobs_);
        wake_.notify_all();
    }
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
    workers_.clear();
    dropped.clear();
}

void ThreadPool::Work() {
    detail::MarkWorkerThread();
    for (;;) {
        UniqueFunction<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            job();
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "ThreadPool");
        }
    }
}

}  // namespace Engine::Async
