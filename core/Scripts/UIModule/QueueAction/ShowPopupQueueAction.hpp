#pragma once
// Opens a screen or popup through the screen manager and completes once it is
// no longer open (closed, hidden or destroyed). A screen that cannot be opened
// (no presenter, a failed load, a state that is not the model) is reported and
// the action completes anyway, so that actions depending on it and the rest of
// its queue are not held up for ever.
#include <any>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/UIModule/QueueAction/BaseQueueAction.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::UIModule {

namespace Detail {
// Waits until the presenter has left the Opened status (or is gone), then
// completes the action; a failed opening completes it at once.
Engine::Async::Task<> RunPopupAction(std::shared_ptr<IGameQueueAction> action,
                                     Engine::Async::Task<std::shared_ptr<IScreenPresenter>> opening);

// The model kept in an action's state: absent state is a null model, any
// other type is std::bad_any_cast.
template <class M>
std::shared_ptr<M> ModelOf(const std::any& state) {
    if (!state.has_value()) return nullptr;
    return std::any_cast<std::shared_ptr<M>>(state);
}
}  // namespace Detail

// M = void: the screen opens without a model.
template <class P, class M = void>
class ShowPopupQueueAction : public BaseQueueAction {
    static_assert(std::is_base_of_v<IScreenPresenter, P>, "P is a screen presenter");
    static_assert(std::is_void_v<M> || std::is_base_of_v<IScreenPresenterOf<M>, P>, "P takes a model of type M");

public:
    ShowPopupQueueAction(IScreenManager& screenManager, std::string actionId, std::string location)
        : BaseQueueAction(std::move(actionId), std::move(location)), screenManager_(screenManager) {}

protected:
    void Action() override {
        BaseQueueAction::Action();
        Detail::RunPopupAction(shared_from_this(), Open()).Forget();
    }

private:
    // The type-erased forms, so that the wait can hold the presenter weakly.
    Engine::Async::Task<std::shared_ptr<IScreenPresenter>> Open() {
        if constexpr (std::is_void_v<M>) {
            return screenManager_.OpenScreen(IScreenManager::TypeOf<P>());
        } else {
            std::shared_ptr<M> model;
            try {
                model = Detail::ModelOf<M>(state());
            } catch (const std::bad_any_cast&) {
                return Engine::Async::FromException<std::shared_ptr<IScreenPresenter>>(
                    std::make_exception_ptr(Engine::InvalidCastException(
                        "The state of queued action '" + actionId() + "' is not the model of its screen.")));
            }
            IScreenManager::OpenWithModel open = [model](IScreenPresenter& opened) {
                return dynamic_cast<IScreenPresenterOf<M>&>(opened).OpenView(model);
            };
            return screenManager_.OpenScreenWithModel(IScreenManager::TypeOf<P>(), std::move(open));
        }
    }

    IScreenManager& screenManager_;
};

}  // namespace Tarnwell::Scripts::UIModule
