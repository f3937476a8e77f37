#pragma once
// Plays a tween in turn (it is paused until then) and completes when the tween
// completes or is killed.
#include <string>

#include "core/Scripts/UIModule/QueueAction/BaseQueueAction.hpp"
#include "engine/Tween/TweenHandle.hpp"

namespace Tarnwell::Scripts::UIModule {

class PlayTweenQueueAction : public BaseQueueAction {
public:
    PlayTweenQueueAction(Engine::Tween::TweenHandle tween, std::string actionId, std::string location);

    void Execute() override;

protected:
    void Action() override;

private:
    Engine::Tween::TweenHandle tween_;
};

}  // namespace Tarnwell::Scripts::UIModule
