/*
 * Carries an action from Execute through an optional delay to Action, which raises the start
 * event, and ends it in Complete or Dispose. The queue services read isExecuting_ as busy, so it
 * is raised before the wait begins. Reset refills the data fields for a constructor or a pool
 * spawn, but leaves handlers and timer to Dispose.
 */
#include "core/Scripts/UIModule/QueueAction/BaseQueueAction.hpp"

#include <cstdint>

#include "engine/Rx/Timer.hpp"

namespace Tarnwell::Scripts::UIModule {

BaseQueueAction::BaseQueueAction(std::string actionId, std::string location) {
    Reset(std::move(actionId), std::move(location));
}

void BaseQueueAction::Reset(std::string actionId, std::string location) {
    actionId_ = std::move(actionId);
    location_ = std::move(location);
    dependActions_.clear();
    state_.reset();
    delay_ = -1.0f;
    isExecuting_ = false;
}

// With the default delay of -1, or with 0, the work starts inside this call; with 0.5 the timer
// starts it half a second later.
void BaseQueueAction::Execute() {
    onExecute_.Invoke(*this);
    const float wait = delay_;  // an OnExecute handler may have changed it
    isExecuting_ = true;
    if (wait > 0.0f) {
        // The timer holds the action until its tick.
        std::shared_ptr<IGameQueueAction> self = weak_from_this().lock();
        delayTimer_ = Engine::Rx::Timer(wait)->Subscribe([this, self](const std::int64_t&) {
            delayTimer_.reset();
            Action();
        });
    } else {
        Action();
    }
}

void BaseQueueAction::Action() { onStart_.Invoke(*this); }

void BaseQueueAction::Complete() {
    std::shared_ptr<IGameQueueAction> self = weak_from_this().lock();  // alive to the end of this call
    // Handlers run before Dispose because it clears them; a Complete after that finds none to
    // call.
    onComplete_.Invoke(*this);
    Dispose();
}

void BaseQueueAction::Dispose() {
    isExecuting_ = false;
    onStart_.Clear();
    onComplete_.Clear();
    onExecute_.Clear();
    // Ending an action during its delay cancels the pending start.
    if (delayTimer_) {
        Engine::Rx::DisposablePtr timer = std::move(delayTimer_);
        timer->Dispose();
    }
    // Comes last, so that the object goes back to its pool without old handlers or a running
    // timer.
    if (pool_ != nullptr) pool_->Despawn(this);
}

IGameQueueAction& BaseQueueAction::SetState(std::any state) {
    state_ = std::move(state);
    return *this;
}

IGameQueueAction& BaseQueueAction::SetDelay(float time) {
    delay_ = time;
    return *this;
}

IGameQueueAction& BaseQueueAction::SetDependActions(std::vector<std::string> dependActions) {
    dependActions_ = std::move(dependActions);
    return *this;
}

void BaseQueueAction::OnSpawned(Engine::DI::IMemoryPool* pool, std::string actionId, std::string location) {
    pool_ = pool;
    Reset(std::move(actionId), std::move(location));
}

void BaseQueueAction::OnDespawned() { pool_ = nullptr; }

}  // namespace Tarnwell::Scripts::UIModule
