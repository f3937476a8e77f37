/*
 * Waits out a queued popup's opening and then its time on screen, with a failed opening and a
 * normal close both ending in the one Complete call at the bottom.
 */
#include "core/Scripts/UIModule/QueueAction/ShowPopupQueueAction.hpp"

#include <exception>
#include <functional>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Console/Console.hpp"

namespace Tarnwell::Scripts::UIModule::Detail {

namespace {
// Any status but Opened counts as left, so a presenter not yet Opened when its opening task
// finishes ends the wait straight away.
bool HasLeftOpened(const std::weak_ptr<IScreenPresenter>& presenter) {
    std::shared_ptr<IScreenPresenter> alive = presenter.lock();
    return alive == nullptr || alive->ScreenStatus() != ScreenStatus::Opened;
}
}  // namespace

// action is taken by value so that the coroutine keeps it alive across both waits.
Engine::Async::Task<> RunPopupAction(std::shared_ptr<IGameQueueAction> action,
                                     Engine::Async::Task<std::shared_ptr<IScreenPresenter>> opening) {
    std::weak_ptr<IScreenPresenter> presenter;
    bool opened = false;
    try {
        std::shared_ptr<IScreenPresenter> shown = co_await opening;
        if (shown == nullptr)
            throw Engine::InvalidOperationException("The screen manager opened no screen for queued action '" +
                                                    action->actionId() + "'.");
        // Only this weak reference outlasts the block, so waiting does not keep the presenter
        // alive.
        presenter = shown;
        opened = true;
    } catch (const std::exception&) {
        // Reported like any unhandled error; the action still completes (as a
        // failure) so that its dependents and its queue go on.
        Engine::Console::LogUnhandled(std::current_exception(), "ShowPopupQueueAction");
    }
    if (opened) {
        std::function<bool()> closed = [presenter] { return HasLeftOpened(presenter); };
        co_await Engine::Async::WaitUntil(std::move(closed));
    }
    action->Complete();
}

}  // namespace Tarnwell::Scripts::UIModule::Detail
