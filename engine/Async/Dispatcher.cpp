/*
 * Collects jobs from different threads in one locked vector and runs them in batches on the thread
 * that calls Pump. The first use of the shared state, from whichever call, also registers the pump
 * with the frame loop. A thread-local mark and a stored thread id together answer which thread is
 * main.
 */
#include "engine/Async/Dispatcher.hpp"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"

namespace Engine::Async {
namespace {

thread_local bool workerThread = false;

struct DispatcherState {
    DispatcherState() {
        PlayerLoop::Main().AddSystem(FramePhase::DispatcherPump, "Async.Dispatcher",
                                     [] { Dispatcher::Pump(); });
    }

    std::mutex mutex;
    std::vector<UniqueFunction<void()>> queue;
    std::atomic<bool> mainKnown{false};
    std::atomic<std::thread::id> mainThread{};
};

// Never destroyed: jobs may be posted from workers while the process exits.
DispatcherState& State() {
    static DispatcherState* state = new DispatcherState();
    return *state;
}

}  // namespace

namespace detail {
void MarkWorkerThread() {
    workerThread = true;
}
bool IsWorkerThread() {
    return workerThread;
}
}  // namespace detail

void Dispatcher::Post(UniqueFunction<void()> job) {
    if (!job) return;
    DispatcherState& state = State();
    std::lock_guard lock(state.mutex);
    state.queue.push_back(std::move(job));
}

void Dispatcher::Pump() {
    DispatcherState& state = State();
    if (!state.mainKnown.load(std::memory_order_acquire)) SetMainThread();
    std::vector<UniqueFunction<void()>> jobs;
    {
        std::lock_guard lock(state.mutex);
        // Taking the whole batch out lets jobs run without the lock, so they can post again; what
        // they post lands in the emptied queue for the next pump.
        jobs.swap(state.queue);
    }
    for (auto& job : jobs) {
        try {
            job();
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "Dispatcher");
        }
        // Frees what the job captured before the next one runs, not at the end of the batch.
        job = nullptr;
    }
}

std::size_t Dispatcher::PendingCount() {
    DispatcherState& state = State();
    std::lock_guard lock(state.mutex);
    return state.queue.size();
}

void Dispatcher::SetMainThread() {
    DispatcherState& state = State();
    // The id is stored before the flag, so a thread that sees the flag set also reads the id.
    state.mainThread.store(std::this_thread::get_id(), std::memory_order_release);
    state.mainKnown.store(true, std::memory_order_release);
}

bool Dispatcher::IsMainThread() {
    DispatcherState& state = State();
    if (!state.mainKnown.load(std::memory_order_acquire)) return !workerThread;
    return state.mainThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

void Dispatcher::ResetForTests() {
    DispatcherState& state = State();
    std::vector<UniqueFunction<void()>> jobs;
    {
        std::lock_guard lock(state.mutex);
        jobs.swap(state.queue);
    }
    // Destroyed outside the lock, since dropping a job's captures can run code that posts again.
    jobs.clear();
    state.mainKnown.store(false, std::memory_order_release);
}

}  // namespace Engine::Async
