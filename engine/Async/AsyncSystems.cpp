/*
 * Forwards to the frame scheduler and the dispatcher; creating the scheduler instance makes sure
 * both are registered with the frame loop.
 */
#include "engine/Async/AsyncSystems.hpp"

#include "engine/Async/Dispatcher.hpp"
#include "engine/Async/FrameScheduler.hpp"

namespace Engine::Async {

void AsyncSystems::EnsureRegistered() {
    detail::FrameScheduler::Instance();
}

void AsyncSystems::ResetForTests() {
    detail::FrameScheduler::Instance().Reset();
    Dispatcher::ResetForTests();
}

std::size_t AsyncSystems::PendingWaitCount() {
    return detail::FrameScheduler::Instance().PendingCount();
}

}  // namespace Engine::Async
