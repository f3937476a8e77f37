/*
 * Steps through a list of hints by setting two flags on the guns and keeping a pooled marker at
 * the gun in question. UsingHint and NextHint both lead to ShowHint, which locks the guns, frees
 * one and asks for the marker. The marker arrives later from a coroutine, so markerGeneration_ and
 * alive_ decide on arrival whether it is still wanted. Init has to come first, as it supplies the
 * arrays, the list and the pool.
 */
#include "game/Controller/HintController.hpp"

#include <fmt/format.h>

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Console/Console.hpp"
#include "game/Controller/Gun.hpp"
#include "game/Define/StringDefine.hpp"

namespace Velmora::Tappel::Controller {

HintController::HintController() : alive_(std::make_shared<int>(0)) {}

HintController::~HintController() = default;

Engine::Async::Task<> HintController::Init(std::shared_ptr<GunArray> newGunVerticalArray,
                                           std::shared_ptr<GunArray> newGunHorizontalArray,
                                           const std::vector<Hint>* newListHint,
                                           ObjectPoolManager* objectPool) {
    gunVerticalArray_ = std::move(newGunVerticalArray);
    gunHorizontalArray_ = std::move(newGunHorizontalArray);
    listHint_ = newListHint;
    objectPoolManager_ = objectPool;
    index_ = 0;
    usingHint_ = false;
    co_return;
}

void HintController::UsingHint() {
    if (usingHint_ || listHint_ == nullptr || listHint_->empty()) return;
    // RemoveHint leaves this flag set, so only Init makes another start possible.
    usingHint_ = true;
    ShowHint(index_);
}

void HintController::NextHint() {
    RemoveObjectHint();
    index_ += 1;
    // Past the end no flag changes: with 3 hints, index_ going from 2 to 3 leaves the guns as the
    // third hint set them.
    if (listHint_ != nullptr && index_ < static_cast<int>(listHint_->size())) ShowHint(index_);
}

void HintController::RemoveHint() {
    RemoveObjectHint();
    ChangeStateGun(true);
}

void HintController::ChangeStateGun(bool state) {
    for (const auto* array : {gunVerticalArray_.get(), gunHorizontalArray_.get()}) {
        if (array == nullptr) continue;
        for (const Engine::Ref<Gun>& gun : *array) {
            if (!gun) continue;
            gun->canFire = state;
            gun->usingHint = state;
        }
    }
}

void HintController::ChangeGunCanFire(int indexGun) {
    const Hint* hint = HintAt(indexGun);
    Gun* gun = hint != nullptr ? GunOf(*hint) : nullptr;
    if (gun == nullptr) return;
    gun->canFire = true;
    gun->usingHint = true;
}

void HintController::SpawnHint() {
    const Hint* hint = HintAt(index_);
    Gun* gun = hint != nullptr ? GunOf(*hint) : nullptr;
    if (gun == nullptr || objectPoolManager_ == nullptr) return;
    SpawnHintAsync(markerGeneration_, gun->GetTransform()->Position()).Forget();
}

Engine::Async::Task<> HintController::SpawnHintAsync(std::uint64_t marker, Engine::Vector3 position) {
    const std::weak_ptr<int> alive = alive_;
    ObjectPoolManager* pools = objectPoolManager_;
    Engine::GameObject* spawned = co_await pools->Spawn(StringDefine::ObjectHint, position);
    if (spawned == nullptr) co_return;
    // The lifetime test comes first because markerGeneration_ is a member and must not be read
    // once the controller is gone; pools was copied to a local before the wait for the same
    // reason.
    if (alive.expired() || marker != markerGeneration_) {
        // Too late: the hint it was meant for has moved on.
        pools->Recycle(spawned);
        co_return;
    }
    // Two SpawnHint calls within one generation both get here; the later arrival sends the earlier
    // marker back.
    if (hintObject_) pools->Recycle(hintObject_);
    hintObject_ = spawned;
}

void HintController::RemoveObjectHint() {
    // Raised even when no marker shows, so that a spawn still under way is turned down on arrival.
    ++markerGeneration_;
    const Engine::Ref<Engine::GameObject> marker =
        std::exchange(hintObject_, Engine::Ref<Engine::GameObject>());
    if (marker && objectPoolManager_ != nullptr) objectPoolManager_->Recycle(marker);
}

const Hint* HintController::HintAt(int position) const {
    if (listHint_ == nullptr || position < 0 || position >= static_cast<int>(listHint_->size()))
        return nullptr;
    return &(*listHint_)[static_cast<std::size_t>(position)];
}

Gun* HintController::GunOf(const Hint& hint) const {
    const GunArray* array = nullptr;
    // Yellow indexes count columns and red ones rows: on a board of 4 columns and 3 rows, index 3
    // is valid for yellow but gives null for red.
    if (hint.gun == EGunType::GunYellow) array = gunHorizontalArray_.get();
    if (hint.gun == EGunType::GunRed) array = gunVerticalArray_.get();
    if (array == nullptr || hint.index < 0 || hint.index >= static_cast<int>(array->size())) return nullptr;
    return (*array)[static_cast<std::size_t>(hint.index)].Get();
}

void HintController::ShowHint(int position) {
    const Hint* hint = HintAt(position);
    if (hint == nullptr || GunOf(*hint) == nullptr) {
        // Locking every gun for a hint that names none would leave nothing to press.
        Engine::Console::LogWarning(fmt::format(
            "Hint {0} ({1} {2}) names no gun of the board; the hints end and every gun is free.", position,
            hint != nullptr ? ToString(hint->gun) : "none", hint != nullptr ? hint->index : -1));
        // Puts the index past the list so that NextHint finds nothing more: with 3 hints it
        // becomes 3, and the next call makes it 4.
        if (listHint_ != nullptr) index_ = static_cast<int>(listHint_->size());
        for (const auto* array : {gunVerticalArray_.get(), gunHorizontalArray_.get()}) {
            if (array == nullptr) continue;
            for (const Engine::Ref<Gun>& gun : *array) {
                if (!gun) continue;
                gun->canFire = true;
                gun->usingHint = false;
            }
        }
        return;
    }
    // Locking must come before freeing, or the hinted gun would be locked again. SpawnHint reads
    // index_ rather than position, so callers have to pass index_.
    ChangeStateGun(false);
    ChangeGunCanFire(position);
    SpawnHint();
}

}  // namespace Velmora::Tappel::Controller
