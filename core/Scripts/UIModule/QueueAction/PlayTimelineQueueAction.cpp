/*
 * Ties an action to a timeline player: Execute listens for the player's stop, Action plays it, and
 * the stop leads to Complete, which disposes the action and removes the listener.
 */
#include "core/Scripts/UIModule/QueueAction/PlayTimelineQueueAction.hpp"

#include <memory>

namespace Tarnwell::Scripts::UIModule {

PlayTimelineQueueAction::PlayTimelineQueueAction(Engine::Timeline::PlayableDirector* timeline, std::string actionId,
                                                 std::string location)
    : BaseQueueAction(std::move(actionId), std::move(location)), timeline_(timeline) {}

void PlayTimelineQueueAction::Execute() {
    // Registered before the base call, which may start playback at once; a player that stops
    // during the delay completes the action too. The zero check keeps a repeated Execute from
    // adding a second handler.
    if (timeline_ && stopToken_ == 0) {
        // The stopped event holds the action until it completes.
        std::shared_ptr<IGameQueueAction> self = weak_from_this().lock();
        stopToken_ = timeline_->Stopped().Add(
            [this, self](Engine::Timeline::PlayableDirector& player) { OnTimelineStop(player); });
    }
    BaseQueueAction::Execute();
}

void PlayTimelineQueueAction::Action() {
    BaseQueueAction::Action();
    if (timeline_) {
        timeline_->Play();
    } else {
        Complete();  // nothing left to play
    }
}

void PlayTimelineQueueAction::OnTimelineStop(Engine::Timeline::PlayableDirector&) { Complete(); }

void PlayTimelineQueueAction::Dispose() {
    BaseQueueAction::Dispose();
    if (timeline_ && stopToken_ != 0) timeline_->Stopped().Remove(stopToken_);
    // Zero means not registered, so a later Execute can listen again.
    stopToken_ = 0;
}

}  // namespace Tarnwell::Scripts::UIModule
