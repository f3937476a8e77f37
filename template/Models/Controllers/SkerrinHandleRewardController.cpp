/*
 * Keeps a two-level map, pack id to reward id to reward object, and works on the objects in place.
 * CheckToAddReward fills it, GetAllRewardCanReceiveAtThisTimeToDay reads it without changing a
 * reward, and CheckToRemoveReward has to follow each grant: until it stamps the reward, the same
 * reward is reported as due again.
 */
#include "template/Models/Controllers/SkerrinHandleRewardController.hpp"

#include <algorithm>
#include <utility>

#include "engine/Math/Color.hpp"
#include "engine/Text/Clock.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

SkerrinHandleRewardController::SkerrinHandleRewardController(
    std::shared_ptr<SkerrinRewardData> rewardData, Tarnwell::Scripts::Utilities::ILogService& logService,
    Services::InternetService& internetService)
    : rewardData_(std::move(rewardData)), logService_(logService), internetService_(internetService) {}

void SkerrinHandleRewardController::CheckToAddReward(const std::string& packID,
                                                     const Rewards& rewardItemDatas) {
    auto& schedule = rewardData_->IapPackIdToRewards;
    Rewards* stored = schedule.Find(packID);
    if (stored == nullptr) stored = &schedule.Add(packID, Rewards{});
    for (const auto& [rewardId, given] : rewardItemDatas) {
        if (!given) {
            logService_.Error("Reward " + rewardId + " of pack " + packID +
                              " is missing; it is not scheduled");
            continue;
        }
        // A null stored under the id counts as lacking and is replaced. The given pointer itself
        // is stored, so later stamps write to the object the caller passed in.
        auto* existing = stored->Find(rewardId);
        if (existing == nullptr || !*existing) {
            stored->Set(rewardId, given);
        } else if ((*existing)->Repeat != -1) {
            (*existing)->Repeat = std::min(given->Repeat, (*existing)->Repeat);
        }
    }
}

void SkerrinHandleRewardController::CheckToRemoveReward(const std::string& packID,
                                                        const std::string& rewardId) {
    auto& schedule = rewardData_->IapPackIdToRewards;
    Rewards* rewards = schedule.Find(packID);
    if (rewards == nullptr) return;
    auto* reward = rewards->Find(rewardId);
    if (reward == nullptr || !*reward) return;
    (*reward)->LastTimeReceive = Engine::Clock::Now();
    // The stamp is written first because Remove ends the map slot that reward points to. A
    // repeating reward stays scheduled and only its waiting time starts again.
    if ((*reward)->Repeat == -1) {
        rewards->Remove(rewardId);
        if (rewards->Empty()) schedule.Remove(packID);
    }
    logService_.LogWithColor(HandleTotalDayLeftMessage, Engine::Color::Green());
}

SkerrinHandleRewardController::PackRewards
SkerrinHandleRewardController::GetAllRewardCanReceiveAtThisTimeToDay() const {
    // One reading of the clock serves the whole pass, so all rewards are measured against the same
    // moment.
    const Engine::DateTime now = Engine::Clock::Now();
    PackRewards due;
    for (const auto& [packId, rewards] : rewardData_->IapPackIdToRewards) {
        Rewards packDue;
        for (const auto& [rewardId, reward] : rewards) {
            if (!reward) continue;
            const int days = internetService_.ToTalDiffDay(reward->LastTimeReceive, now);
            // With Repeat 7, six days are too few and seven are enough. A one-time reward (-1)
            // already passes at 0 days.
            if (days >= reward->Repeat && reward->TotalDayLeft >= 0) packDue.Add(rewardId, reward);
        }
        if (!packDue.Empty()) due.Add(packId, std::move(packDue));
    }
    return due;
}

bool SkerrinHandleRewardController::IsRewardExist(const std::string& packId,
                                                  const std::string& rewardId) const {
    const Rewards* rewards = rewardData_->IapPackIdToRewards.Find(packId);
    if (rewards == nullptr) return false;
    const auto* reward = rewards->Find(rewardId);
    // An id stored with a null reward counts as not existing.
    return reward != nullptr && *reward;
}

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
