/*
 * Grants rewards through one table from reward id to handler, which Initialize must fill before a
 * grant can find its handler. A request signal is merged into the schedule first and then granted,
 * while a home screen opening grants what the schedule reports as due. Both paths end in
 * ReceiveReward, which runs the handler and only then stamps the schedule.
 */
#include "template/Services/Rewards/SkerrinHandleRewardServices.hpp"

#include <fmt/format.h>

#include "engine/Math/Color.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

SkerrinHandleRewardServices::SkerrinHandleRewardServices(
    std::vector<ISkerrinBaseReward*> rewards, Tarnwell::Scripts::Utilities::ILogService& logService,
    Models::Controllers::SkerrinHandleRewardController& handleRewardController, Engine::DI::SignalBus& signalBus,
    Engine::DI::DiContainer& container)
    : rewards_(std::move(rewards)),
      logService_(logService),
      handleRewardController_(handleRewardController),
      signalBus_(signalBus),
      container_(container) {}

SkerrinHandleRewardServices::~SkerrinHandleRewardServices() {
    // The flag is set after both subscriptions, so when Initialize throws on a duplicate id, no
    // unset token goes to the bus here.
    if (!subscribed_) return;
    signalBus_.TryUnsubscribe(rewardsToken_);
    signalBus_.TryUnsubscribe(screenToken_);
}

void SkerrinHandleRewardServices::Initialize() {
    // The table is complete before the first subscription, so no signal can arrive while handlers
    // are still being added.
    for (ISkerrinBaseReward* reward : rewards_)
        if (reward != nullptr) dicRewardHandle_.Add(reward->RewardId(), reward);
    rewardsToken_ = signalBus_.Subscribe<Signals::SkerrinAddRewardsSignal>(
        [this](const Signals::SkerrinAddRewardsSignal& signal) { OnAddAndOnReceiveRewardNow(signal); });
    screenToken_ = signalBus_.Subscribe<Tarnwell::Scripts::UIModule::ScreenShowSignal>(
        [this](const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal) { OnScreenShow(signal); });
    subscribed_ = true;
}

void SkerrinHandleRewardServices::OnAddAndOnReceiveRewardNow(const Signals::SkerrinAddRewardsSignal& signal) {
    const auto rewards = signal.RewardItemDatas();
    handleRewardController_.CheckToAddReward(signal.IapPackId(), rewards);
    // Stays null without a source object, and also when its transform is not a RectTransform.
    Engine::RectTransform* start = nullptr;
    if (const auto& source = signal.SourceObject())
        start = dynamic_cast<Engine::RectTransform*>(source->GetTransform());
    for (const auto& [rewardId, reward] : rewards) {
        if (reward == nullptr) continue;
        ReceiveReward(signal.IapPackId(), rewardId, reward->RewardValue(), start, start);
    }
}

// The stamp comes last, so a handler that throws leaves its reward unstamped in the schedule. For
// key "Coin" and value "50", the coin handler adds 50, then the pack's "Coin" entry is stamped.
void SkerrinHandleRewardServices::ReceiveReward(const std::string& iapPackId, const std::string& rewardKey,
                                                const std::string& value, Engine::RectTransform* startPos,
                                                Engine::RectTransform*) {
    ISkerrinBaseReward* const* handler = dicRewardHandle_.Find(rewardKey);
    if (handler == nullptr) return;
    (*handler)->ReceiveReward(value, startPos);
    handleRewardController_.CheckToRemoveReward(iapPackId, rewardKey);
}

bool SkerrinHandleRewardServices::IsHomeScreen(const Tarnwell::Scripts::UIModule::IScreenPresenter* presenter) const {
    if (presenter == nullptr) return false;
    // Starts at the presenter's runtime type and climbs its registered bases: a game's subclass of
    // a home screen fails on its own name and matches one step up. A null lookup result gives
    // false.
    const Engine::Reflection::TypeInfo* type = container_.Registry().Find(Engine::Reflection::DynamicTypeOf(*presenter));
    for (; type != nullptr; type = type->Base)
        if (type->Name == HomeSimpleScreen || type->Name == HomeTapToPlayScreen) return true;
    return false;
}

void SkerrinHandleRewardServices::OnScreenShow(const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal) {
    if (IsHomeScreen(signal.ScreenPresenter)) OnShowRewardToday(AnimationRects{});
}

void SkerrinHandleRewardServices::OnShowRewardToday(const AnimationRects& startPosAnimationDictionary) {
    const auto due = handleRewardController_.GetAllRewardCanReceiveAtThisTimeToDay();
    // Counts packs, not single rewards: two packs of three rewards each log 2.
    logService_.LogWithColor(fmt::format(TotalRewardMessage, due.Count()), Engine::Color::Red());
    for (const auto& [packId, rewards] : due) {
        for (const auto& [rewardId, reward] : rewards) {
            if (reward == nullptr) continue;
            const auto* rects = startPosAnimationDictionary.Find(rewardId);
            Engine::RectTransform* start = rects != nullptr ? rects->first : nullptr;
            Engine::RectTransform* end = rects != nullptr ? rects->second : nullptr;
            ReceiveReward(packId, rewardId, reward->RewardValue(), start, end);
        }
    }
}

}  // namespace Velmora::Skerrin::Skerrin::Services
