#pragma once
// The whole async module: tasks, completion sources, cancellation, frame
// waits, combinators, thread hops, the semaphore and lock, owner-bound routines.
#include "engine/Async/AsyncSemaphore.hpp"
#include "engine/Async/AsyncSystems.hpp"
#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/CompletionSource.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Async/TaskOwner.hpp"
#include "engine/Async/ThreadPool.hpp"
#include "engine/Async/Threading.hpp"
#include "engine/Async/WhenAll.hpp"
