#pragma once
// The daily calendar: one status per row of the daily-reward table (index 0
// is day 1). At least 24 hours after the last unlock a check unlocks the next
// locked day (or, once every day is claimed, starts a new cycle at day 1); the
// player claims every unlocked day at once and the rewards of those days are
// granted summed by key, one change per currency.
//
//     co_await daily.CheckRewardStatus();                  // when a home screen shows
//     daily.ClaimAllAvailableReward({{0, cellRect}});      // from the popup
//
// Time is the device clock (Engine::Clock), measured from the last unlock,
// not from midnight; a clock set back unlocks nothing until it passes the last
// unlock by 24 hours. Checks run one at a time (a one-permit semaphore); a
// claim does not wait for them.
//
// A day becomes Claimed only together with the grant of its reward, inside
// the claim call, so that any later save writes both or neither: the flying
// coins are decoration and play while the counter already counts up. A day
// whose reward cannot be granted (a key that is neither a currency nor an
// item) stays Unlocked and is logged, to be claimed once the table is mended;
// a day without a table row has nothing to grant and is simply claimed.
//
// Nothing here saves; the record is written with the next save of all
// records. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/Async/AsyncSemaphore.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/Text/DateTime.hpp"
#include "template/Blueprints/SkerrinDailyRewardBlueprint.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/SkerrinDailyRewardData.hpp"
#include "template/Services/IInternetService.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

class SkerrinDailyRewardController : public ISkerrinControllerData {
public:
    // Day index to the rectangle of that day's cell (where its coins start).
    using DayRects = Engine::OrderedMap<std::int32_t, Engine::RectTransform*>;

    static constexpr int TotalDayInWeek = 7;
    static constexpr const char* CoinRewardKey = "Coin";

    using Inject = Engine::DI::Deps<Services::IInternetService&, std::shared_ptr<SkerrinDailyRewardData>,
                                    Blueprints::SkerrinDailyRewardBlueprint&, SkerrinInventoryDataController&,
                                    Services::SkerrinFlyingAnimationController&>;
    SkerrinDailyRewardController(Services::IInternetService& internetService,
                                 std::shared_ptr<SkerrinDailyRewardData> dailyRewardData,
                                 Blueprints::SkerrinDailyRewardBlueprint& dailyRewardBlueprint,
                                 SkerrinInventoryDataController& inventoryDataController,
                                 Services::SkerrinFlyingAnimationController& flyingAnimationController);

    // The day roll-over; a second caller waits until the first has finished.
    Engine::Async::Task<> CheckRewardStatus();
    // Claims and grants every unlocked day (fire and forget: the flights run on).
    void ClaimAllAvailableReward(const DayRects& dailyIndexToRectTransform = {});

    bool CanClaimReward() const;
    // The status of the 1-based day; ArgumentOutOfRangeException for a day outside the list.
    RewardStatus GetDateRewardStatus(std::int32_t day) const;
    // -1 when no day is Locked.
    std::int32_t FindFirstLockedDayIndex() const;
    // The last unlocked day: the first Locked index minus 1, or the last
    // index when none is Locked (-1 for an empty list).
    std::int32_t GetCurrentDayIndex() const;
    // A new cycle: one Locked day per table row, day 1 Unlocked, unlocked now.
    void InitRewardStatus(Engine::DateTime currentTime);
    Engine::DateTime GetFirstTimeOpenedDate() const { return dailyRewardData_->FirstTimeOpenedDate; }

    const std::shared_ptr<SkerrinDailyRewardData>& DailyRewardData() const { return dailyRewardData_; }

private:
    void RollOver();
    bool CanGrant(const Blueprints::SkerrinDailyRewardRecord& row) const;
    Engine::Async::Task<> PlayCoins(Engine::Ref<Engine::RectTransform> start);

    Services::IInternetService& internetService_;
    std::shared_ptr<SkerrinDailyRewardData> dailyRewardData_;
    Blueprints::SkerrinDailyRewardBlueprint& dailyRewardBlueprint_;
    SkerrinInventoryDataController& inventoryDataController_;
    Services::SkerrinFlyingAnimationController& flyingAnimationController_;
    Engine::Async::AsyncSemaphore semaphore_{1, 1};
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
