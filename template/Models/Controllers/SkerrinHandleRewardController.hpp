#pragma once
// The schedule of purchase-pack rewards that are granted again every Repeat
// whole days (Repeat -1: once). Reward granting merges each request into it,
// stamps every reward it grants, and asks at each home-screen show for the
// rewards due. Days are counted on the device clock (Engine::Clock), from the
// last grant; a clock set back before a grant makes nothing due until it has
// passed that grant again by Repeat days.
#include <memory>
#include <string>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/SkerrinRewardData.hpp"
#include "template/Services/InternetService.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

class SkerrinHandleRewardController : public ISkerrinControllerData {
public:
    using Rewards = SkerrinRewardData::Rewards;
    using PackRewards = Engine::OrderedMap<std::string, Rewards>;

    static constexpr const char* HandleTotalDayLeftMessage = "Handle total day left later";

    using Inject = Engine::DI::Deps<std::shared_ptr<SkerrinRewardData>,
                                    Tarnwell::Scripts::Utilities::ILogService&, Services::InternetService&>;
    SkerrinHandleRewardController(std::shared_ptr<SkerrinRewardData> rewardData,
                                  Tarnwell::Scripts::Utilities::ILogService& logService,
                                  Services::InternetService& internetService);

    // Merges a pack's rewards into the schedule: a new pack takes the given
    // rewards; a known one gains the rewards it lacks, and a repeating reward
    // it has takes the smaller Repeat (a given -1 makes it one-time). Stored
    // rewards keep their last grant. Absent (null) rewards are logged and left out.
    void CheckToAddReward(const std::string& packID, const Rewards& rewardItemDatas);
    // Stamps a scheduled reward as granted now; a one-time reward leaves the
    // schedule, and its pack with its last reward. Nothing when not scheduled.
    void CheckToRemoveReward(const std::string& packID, const std::string& rewardId);
    // Pack id to the rewards due now (the scheduled objects themselves): whole
    // days since the last grant at least Repeat, and TotalDayLeft not negative.
    // Packs with nothing due are left out.
    PackRewards GetAllRewardCanReceiveAtThisTimeToDay() const;
    bool IsRewardExist(const std::string& packId, const std::string& rewardId) const;
    void ClearRewards() { rewardData_->IapPackIdToRewards.Clear(); }
    const std::shared_ptr<SkerrinRewardData>& CurrentReward() const { return rewardData_; }

private:
    std::shared_ptr<SkerrinRewardData> rewardData_;
    Tarnwell::Scripts::Utilities::ILogService& logService_;
    Services::InternetService& internetService_;
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
