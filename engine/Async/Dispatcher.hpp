#pragma once
// The main thread's job queue. Any thread may post; the frame loop pumps it in
// its dispatcher phase, running the jobs posted before the pump began, in
// posting order. A job posted during a pump runs on the next one: a hop to the
// main thread never runs inline. A job that throws is written to the console as
// an unhandled error and the pump goes on.
#include <cstddef>

#include "engine/Async/UniqueFunction.hpp"

namespace Engine::Async {

class Dispatcher {
public:
    static void Post(UniqueFunction<void()> job);
    static void Pump();
    static std::size_t PendingCount();

    // The main thread is the one set here, otherwise the one that first pumps.
    // Until it is known, every thread but the pool's workers counts as main.
    static void SetMainThread();
    static bool IsMainThread();

    // Drops the queued jobs (the tasks waiting in them end) and forgets the
    // main thread. The pump stays registered with the frame loop.
    static void ResetForTests();
};

namespace detail {
// Pool workers mark themselves, so they never count as the main thread.
void MarkWorkerThread();
bool IsWorkerThread();
}  // namespace detail

}  // namespace Engine::Async
