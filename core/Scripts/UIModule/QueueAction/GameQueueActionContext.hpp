#pragma once
// What callers use to queue things for a screen:
//
//     queue.AddScreenToQueueAction<RewardPopupPresenter, RewardModel>(model);   // for the active screen
//     queue.AddCommonActionToQueueAction([](IGameQueueAction&) { ... }, "Intro", "1.MainScene/HomeView");
//     queue.AddTweenToQueueAction(Tween::DOScale(badge, 1.2f, 0.3f), "Badge", location);
//
// An empty location means the active screen's; with no active screen that is
// an InvalidOperationException and nothing is queued.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/UIModule/QueueAction/BaseQueueAction.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionServices.hpp"
#include "core/Scripts/UIModule/QueueAction/PlayTimelineQueueAction.hpp"
#include "core/Scripts/UIModule/QueueAction/PlayTweenQueueAction.hpp"
#include "core/Scripts/UIModule/QueueAction/ShowPopupQueueAction.hpp"
#include "core/Scripts/UIModule/ScreenTypeNames.hpp"
#include "engine/DI/Deps.hpp"

namespace Tarnwell::Scripts::UIModule {

class GameQueueActionContext {
public:
    using ActionPtr = std::shared_ptr<IGameQueueAction>;
    using Callback = std::function<void(IGameQueueAction&)>;
    using Inject = Engine::DI::Deps<GameQueueActionServices&, IScreenManager&>;

    GameQueueActionContext(GameQueueActionServices& gameQueueActionServices, IScreenManager& screenManager)
        : gameQueueActionServices_(gameQueueActionServices), screenManager_(screenManager) {}

    // A plain action whose start runs callback and then, with
    // autoHandleComplete, completes it; otherwise the caller calls Complete().
    ActionPtr AddCommonActionToQueueAction(Callback callback, std::string actionId, std::string location,
                                           bool autoHandleComplete = true);

    // An empty id becomes "ShowScreen_" + P's simple name.
    template <class P>
    ActionPtr AddScreenToQueueAction(std::string actionId = "", std::string location = "") {
        if (actionId.empty()) actionId = "ShowScreen_" + SimpleTypeName(typeid(P));
        location = GetCurrentLocation(std::move(location));
        auto action = std::make_shared<ShowPopupQueueAction<P>>(screenManager_, std::move(actionId), std::move(location));
        gameQueueActionServices_.Append(action);
        return action;
    }
    template <class P, class M>
    ActionPtr AddScreenToQueueAction(std::shared_ptr<M> model, std::string actionId = "", std::string location = "") {
        if (actionId.empty()) actionId = "ShowScreen_" + SimpleTypeName(typeid(P));
        location = GetCurrentLocation(std::move(location));
        auto action =
            std::make_shared<ShowPopupQueueAction<P, M>>(screenManager_, std::move(actionId), std::move(location));
        action->SetState(std::move(model));
        gameQueueActionServices_.Append(action);
        return action;
    }

    ActionPtr AddTimelineToQueueAction(Engine::Timeline::PlayableDirector* timeline, std::string actionId,
                                       std::string location);
    ActionPtr AddTweenToQueueAction(Engine::Tween::TweenHandle tween, std::string actionId, std::string location);

    // UpdateIndexInQueue(action, priority); answers the action.
    const ActionPtr& SetPriority(const ActionPtr& action, int priority);

private:
    std::string GetCurrentLocation(std::string location) const;

    GameQueueActionServices& gameQueueActionServices_;
    IScreenManager& screenManager_;
};

}  // namespace Tarnwell::Scripts::UIModule
