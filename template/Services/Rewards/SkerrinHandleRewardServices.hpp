#pragma once
// Reward granting: a request (SkerrinAddRewardsSignal) is merged into the
// pack-reward schedule, then each of its rewards is granted by the reward kind
// of its id and stamped as received. Whenever one of the two home screens
// opens, every scheduled reward due today is granted the same way.
//
// A reward id without a kind is skipped silently and stays scheduled. Errors
// of a kind (a coin value that is not a number, an item missing from the
// tables) are not caught: they reach whoever fired the signal or opened the
// screen, and the rewards after it are not granted. Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "template/Models/Controllers/SkerrinHandleRewardController.hpp"
#include "template/Services/Rewards/ISkerrinBaseReward.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinHandleRewardServices : public Engine::DI::IInitializable {
public:
    // Reward id to the (start, end) rectangles of its flying items.
    using AnimationRects =
        Engine::OrderedMap<std::string, std::pair<Engine::RectTransform*, Engine::RectTransform*>>;

    // The home screens whose opening grants the rewards due (by class name,
    // so that a game's subclass of either counts too).
    static constexpr const char* HomeSimpleScreen = "SkerrinHomeSimpleScreenPresenter";
    static constexpr const char* HomeTapToPlayScreen = "SkerrinHomeTapToPlayScreenPresenter";
    static constexpr const char* TotalRewardMessage =
        "Total reward: {0} need UI To display Total reward ToDay, remove this log when UI is ready";

    using Inject = Engine::DI::Deps<std::vector<ISkerrinBaseReward*>, Tarnwell::Scripts::Utilities::ILogService&,
                                    Models::Controllers::SkerrinHandleRewardController&, Engine::DI::SignalBus&,
                                    Engine::DI::DiContainer&>;
    SkerrinHandleRewardServices(std::vector<ISkerrinBaseReward*> rewards,
                                Tarnwell::Scripts::Utilities::ILogService& logService,
                                Models::Controllers::SkerrinHandleRewardController& handleRewardController,
                                Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& container);
    ~SkerrinHandleRewardServices() override;
    SkerrinHandleRewardServices(const SkerrinHandleRewardServices&) = delete;
    SkerrinHandleRewardServices& operator=(const SkerrinHandleRewardServices&) = delete;

    // Fills the handler table (two kinds with one id: DuplicateKeyException)
    // and subscribes to the reward requests and the screen shows.
    void Initialize() override;

    void OnAddAndOnReceiveRewardNow(const Signals::SkerrinAddRewardsSignal& signal);
    void OnScreenShow(const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal);
    // Grants every scheduled reward due today; the rectangles per reward id are optional.
    void OnShowRewardToday(const AnimationRects& startPosAnimationDictionary);
    // Grants one reward and stamps it in the schedule; endPos is not used.
    void ReceiveReward(const std::string& iapPackId, const std::string& rewardKey, const std::string& value,
                       Engine::RectTransform* startPos, Engine::RectTransform* endPos);

    bool IsHomeScreen(const Tarnwell::Scripts::UIModule::IScreenPresenter* presenter) const;

private:
    std::vector<ISkerrinBaseReward*> rewards_;
    Tarnwell::Scripts::Utilities::ILogService& logService_;
    Models::Controllers::SkerrinHandleRewardController& handleRewardController_;
    Engine::DI::SignalBus& signalBus_;
    Engine::DI::DiContainer& container_;
    Engine::OrderedMap<std::string, ISkerrinBaseReward*> dicRewardHandle_;
    Engine::DI::SubscriptionToken rewardsToken_;
    Engine::DI::SubscriptionToken screenToken_;
    bool subscribed_ = false;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
