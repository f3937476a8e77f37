/*
 * Wraps a callback, timeline or tween in an action and appends it to the queue of its location.
 * The queue services add their own handlers only when the action's turn comes, so those set here
 * run first. Appending does not start the action inside the call, which leaves the caller time to
 * set a delay or dependencies on the returned pointer.
 */
#include "core/Scripts/UIModule/QueueAction/GameQueueActionContext.hpp"

#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::UIModule {

GameQueueActionContext::ActionPtr GameQueueActionContext::AddCommonActionToQueueAction(Callback callback,
                                                                                       std::string actionId,
                                                                                       std::string location,
                                                                                       bool autoHandleComplete) {
    auto action = std::make_shared<BaseQueueAction>(std::move(actionId), std::move(location));
    action->OnStart().Add([callback = std::move(callback), autoHandleComplete](IGameQueueAction& started) {
        if (callback) callback(started);
        // Completing inside the start event makes the services drop the entry and look for the
        // next action before this call returns.
        if (autoHandleComplete) started.Complete();
    });
    gameQueueActionServices_.Append(action);
    return action;
}

GameQueueActionContext::ActionPtr GameQueueActionContext::AddTimelineToQueueAction(
    Engine::Timeline::PlayableDirector* timeline, std::string actionId, std::string location) {
    // A null timeline is accepted: the action then completes as soon as it starts.
    auto action = std::make_shared<PlayTimelineQueueAction>(timeline, std::move(actionId), std::move(location));
    gameQueueActionServices_.Append(action);
    return action;
}

GameQueueActionContext::ActionPtr GameQueueActionContext::AddTweenToQueueAction(Engine::Tween::TweenHandle tween,
                                                                                std::string actionId,
                                                                                std::string location) {
    // The constructor pauses the tween, so it stands still from here until its turn.
    auto action = std::make_shared<PlayTweenQueueAction>(std::move(tween), std::move(actionId), std::move(location));
    gameQueueActionServices_.Append(action);
    return action;
}

// priority is a position, not a weight: 0 is the front, and a negative or too large value means
// the end.
const GameQueueActionContext::ActionPtr& GameQueueActionContext::SetPriority(const ActionPtr& action, int priority) {
    gameQueueActionServices_.UpdateIndexInQueue(action, priority);
    return action;
}

std::string GameQueueActionContext::GetCurrentLocation(std::string location) const {
    if (!location.empty()) return location;
    IScreenPresenter* current = screenManager_.CurrentActiveScreen().Value();
    if (current == nullptr)
        throw Engine::InvalidOperationException(
            "No screen is active, so an action without a location has no queue to join.");
    return current->ScreenId();
}

}  // namespace Tarnwell::Scripts::UIModule
