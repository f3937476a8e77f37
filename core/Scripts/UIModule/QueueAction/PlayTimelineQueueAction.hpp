#pragma once
// Plays a timeline player in turn and completes when the player stops. The
// player is held weakly: one destroyed before its turn completes the action at
// once rather than keeping its queue waiting.
#include <cstdint>
#include <string>

#include "core/Scripts/UIModule/QueueAction/BaseQueueAction.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Timeline/PlayableDirector.hpp"

namespace Tarnwell::Scripts::UIModule {

class PlayTimelineQueueAction : public BaseQueueAction {
public:
    PlayTimelineQueueAction(Engine::Timeline::PlayableDirector* timeline, std::string actionId, std::string location);

    void Execute() override;
    void Dispose() override;

protected:
    void Action() override;

private:
    void OnTimelineStop(Engine::Timeline::PlayableDirector& player);

    Engine::Ref<Engine::Timeline::PlayableDirector> timeline_;
    std::uint64_t stopToken_ = 0;
};

}  // namespace Tarnwell::Scripts::UIModule
