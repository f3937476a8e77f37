#pragma once
// The whole async module: tasks, completion sources, cancellation, frame
// waits, combinators, thread hops, the semaphore and lock, owner-bound routines.

// AsyncSemaphore, AsyncLock: awaited permits
#include "engine/Async/AsyncSemaphore.hpp"
// the async module's frame-loop systems
#include "engine/Async/AsyncSystems.hpp"
// CancellationTokenSource, CancellationToken: ending waits
#include "engine/Async/CancellationToken.hpp"
// CompletionSource<T>: a task completed by hand
#include "engine/Async/CompletionSource.hpp"
// Dispatcher: the main thread's job queue
#include "engine/Async/Dispatcher.hpp"
// frame waits: next frame, delays, wait until, wait while
#include "engine/Async/FrameAwaiters.hpp"
// Task<T>: awaitable tasks on coroutines
#include "engine/Async/Task.hpp"
// TaskOwner: routines that end with their owner
#include "engine/Async/TaskOwner.hpp"
// ThreadPool: worker threads running jobs in order
#include "engine/Async/ThreadPool.hpp"
// hops between the main thread and the pool
#include "engine/Async/Threading.hpp"
// WhenAll, WhenAny: combinators
#include "engine/Async/WhenAll.hpp"
