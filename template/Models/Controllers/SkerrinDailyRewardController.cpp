/*
 * Runs the daily calendar on one shared record: the roll-over unlocks days, the claim turns
 * unlocked days into inventory grants, and the queries read the status list. Positions in that
 * list are zero-based, while table rows and GetDateRewardStatus count days from 1. The claim first
 * marks days and sums their rewards, then grants the sums, and starts the coin flights last
 * without waiting for them.
 */
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/Arithmetic.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

namespace {

// Returns the zero-based position of the first match, or -1 when there is none, as with an empty
// list.
std::int32_t FirstIndexOf(const std::vector<RewardStatus>& statuses, RewardStatus status) {
    const auto found = std::find(statuses.begin(), statuses.end(), status);
    return found == statuses.end() ? -1 : static_cast<std::int32_t>(found - statuses.begin());
}

}  // namespace

SkerrinDailyRewardController::SkerrinDailyRewardController(
    Services::IInternetService& internetService, std::shared_ptr<SkerrinDailyRewardData> dailyRewardData,
    Blueprints::SkerrinDailyRewardBlueprint& dailyRewardBlueprint,
    SkerrinInventoryDataController& inventoryDataController,
    Services::SkerrinFlyingAnimationController& flyingAnimationController)
    : internetService_(internetService),
      dailyRewardData_(std::move(dailyRewardData)),
      dailyRewardBlueprint_(dailyRewardBlueprint),
      inventoryDataController_(inventoryDataController),
      flyingAnimationController_(flyingAnimationController) {}

// ---- the roll-over

Engine::Async::Task<> SkerrinDailyRewardController::CheckRewardStatus() {
    // The wait stays outside the try, so that a failing wait does not release a permit it did not
    // take.
    co_await semaphore_.WaitAsync();
    // Nothing below waits: the permit is released before the task ends, also on a failure.
    try {
        RollOver();
    } catch (...) {
        semaphore_.Release();
        throw;
    }
    semaphore_.Release();
}

void SkerrinDailyRewardController::RollOver() {
    const Engine::DateTime now = Engine::DateTime::Now();
    if (!internetService_.IsDifferentDay(dailyRewardData_->LastRewardedDate, now)) return;
    auto& statuses = dailyRewardData_->RewardStatus;
    const std::int32_t firstLocked = FirstIndexOf(statuses, RewardStatus::Locked);
    // One check unlocks one day, however long the player was away: Claimed, Unlocked, Locked,
    // Locked becomes Claimed, Unlocked, Unlocked, Locked. The date moves to now, not forward by a
    // single day.
    if (firstLocked != -1) {
        statuses[static_cast<std::size_t>(firstLocked)] = RewardStatus::Unlocked;
        dailyRewardData_->LastRewardedDate = now;
        return;
    }
    // No day is Locked here. A day still Unlocked holds back the new cycle, which would wipe its
    // unclaimed reward, and the date stays as it was, so the first check after the claim need not
    // wait again. An empty list also gets through, which is how a calendar is first filled.
    if (FirstIndexOf(statuses, RewardStatus::Unlocked) == -1) InitRewardStatus(now);
}

void SkerrinDailyRewardController::InitRewardStatus(Engine::DateTime currentTime) {
    // The list takes the table's present row count, so rows added during a cycle appear with the
    // next one. An empty table gives an empty list, on which front() must not be called.
    std::vector<RewardStatus> statuses(dailyRewardBlueprint_.Count(), RewardStatus::Locked);
    if (!statuses.empty()) statuses.front() = RewardStatus::Unlocked;
    dailyRewardData_->RewardStatus = std::move(statuses);
    dailyRewardData_->LastRewardedDate = currentTime;
}

// ---- the claim

bool SkerrinDailyRewardController::CanGrant(const Blueprints::SkerrinDailyRewardRecord& row) const {
    // One bad key refuses the whole day, so that a day is not granted in part. A row with no
    // rewards passes and is claimed with nothing added.
    for (const auto& [key, amount] : row.Reward) {
        (void)amount;
        if (!inventoryDataController_.CanGrantGenericReward(key)) return false;
    }
    return true;
}

void SkerrinDailyRewardController::ClaimAllAvailableReward(const DayRects& dailyIndexToRectTransform) {
    auto& statuses = dailyRewardData_->RewardStatus;
    Engine::OrderedMap<std::string, std::int32_t> totals;
    std::vector<Engine::RectTransform*> coinStarts;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        if (statuses[i] != RewardStatus::Unlocked) continue;
        const std::int32_t day = static_cast<std::int32_t>(i) + 1;
        const auto* row = dailyRewardBlueprint_.Find(day);
        // Find returns a pointer to the stored row pointer, so a missing key and a null row are
        // both checked.
        if (row == nullptr || *row == nullptr) {
            Engine::Console::LogWarning("Daily reward day " + std::to_string(day) +
                                        " has no row in the table; it is claimed with nothing to grant");
            statuses[i] = RewardStatus::Claimed;
            continue;
        }
        if (!CanGrant(**row)) {
            Engine::Console::LogError("Daily reward day " + std::to_string(day) +
                                      " names a reward that cannot be granted; it stays unclaimed");
            continue;
        }
        statuses[i] = RewardStatus::Claimed;
        for (const auto& [key, amount] : (*row)->Reward) {
            // Unlocked days with 100 and 50 of the same key end as one total of 150. The addition
            // stops at the 32-bit limit, where wrapping would turn a large reward negative.
            std::int32_t* total = totals.Find(key);
            if (total == nullptr)
                totals.Add(key, amount);
            else
                *total = Engine::Numbers::SaturatingAdd(*total, amount);
        }
        if ((*row)->Reward.ContainsKey(CoinRewardKey)) {
            // This map is keyed by the zero-based index, unlike the table. A day without a
            // rectangle is still granted, just without a flight.
            const auto* rect = dailyIndexToRectTransform.Find(static_cast<std::int32_t>(i));
            if (rect != nullptr && *rect != nullptr) coinStarts.push_back(*rect);
        }
    }
    // The grant happens with the claim; every key was checked above.
    for (const auto& [key, total] : totals) inventoryDataController_.AddGenericReward(key, total);
    for (Engine::RectTransform* start : coinStarts) PlayCoins(Engine::Ref<Engine::RectTransform>(start)).Forget();
}

Engine::Async::Task<> SkerrinDailyRewardController::PlayCoins(Engine::Ref<Engine::RectTransform> start) {
    // The caller forgets this task, so failures are handled here: a cancelled flight ends silently
    // and other standard exceptions are logged. The reward is already granted by then and does not
    // depend on the flight.
    try {
        co_await flyingAnimationController_.PlayAnimation<Scenes::SkerrinCurrencyView>(start.Get());
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Console::LogWarning(std::string("The daily reward's coins could not fly: ") + error.what());
    }
}

// ---- queries

bool SkerrinDailyRewardController::CanClaimReward() const {
    return FirstIndexOf(dailyRewardData_->RewardStatus, RewardStatus::Unlocked) != -1;
}

RewardStatus SkerrinDailyRewardController::GetDateRewardStatus(std::int32_t day) const {
    const auto& statuses = dailyRewardData_->RewardStatus;
    // Day 0 needs the first test: it would pass the size comparison and then index one before the
    // start.
    if (day < 1 || static_cast<std::size_t>(day) > statuses.size())
        throw Engine::ArgumentOutOfRangeException("day");
    return statuses[static_cast<std::size_t>(day - 1)];
}

std::int32_t SkerrinDailyRewardController::FindFirstLockedDayIndex() const {
    return FirstIndexOf(dailyRewardData_->RewardStatus, RewardStatus::Locked);
}

std::int32_t SkerrinDailyRewardController::GetCurrentDayIndex() const {
    // With seven days and the first three opened, the first Locked index is 3 and the result is 2,
    // the index of day 3. If the very first day is Locked, the result is -1.
    const std::int32_t firstLocked = FindFirstLockedDayIndex();
    if (firstLocked != -1) return firstLocked - 1;
    return static_cast<std::int32_t>(dailyRewardData_->RewardStatus.size()) - 1;
}

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
