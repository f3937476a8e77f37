#include "core/Scripts/UIModule/QueueAction/PlayTweenQueueAction.hpp"

#include <memory>

namespace Tarnwell::Scripts::UIModule {

PlayTweenQueueAction::PlayTweenQueueAction(Engine::Tween::TweenHandle tween, std::string actionId,
                                           std::string location)
    : BaseQueueAction(std::move(actionId), std::move(location)), tween_(std::move(tween)) {
    tween_.Pause();
}

void PlayTweenQueueAction::Execute() {
    // The tween's callbacks hold the action until it completes; a second call
    // (completed, then killed) finds no handlers and changes nothing.
    std::shared_ptr<IGameQueueAction> self = weak_from_this().lock();
    auto complete = [this, self] { Complete(); };
    tween_.OnComplete(complete);
    tween_.OnKill(complete);
    BaseQueueAction::Execute();
}

void PlayTweenQueueAction::Action() {
    BaseQueueAction::Action();
    tween_.Play();
}

}  // namespace Tarnwell::Scripts::UIModule
