#pragma once
// The hint sequence of level 1: every gun is locked but the one the current
// hint names, which carries the pooled marker "Hint"; pressing that gun moves
// on to the next hint. After the last hint only the last hinted gun stays free.
//
//     hints.Init(gunsByRow, gunsByColumn, &asset.ListHint, pools);   // per level asset: idle
//     hints.UsingHint();                                            // start (idle only)
//     hints.NextHint();                                             // the marked gun was pressed
//     hints.RemoveHint();                                           // marker gone, every gun free
//
// At most one marker shows: the marker is spawned asynchronously, and one
// that arrives after the hint it was meant for has moved on (or after the
// marker was removed) goes straight back to the pool. A hint that names no
// gun (kind None, or an index outside the board) ends the sequence with
// every gun free, so the level can still be played.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Async/Task.hpp"
#include "engine/Scene/GameObject.hpp"
#include "game/Define/Hint.hpp"

namespace Tarnwell::Scripts::Utilities {
class ObjectPoolManager;
}

namespace Velmora::Tappel::Controller {

class Gun;

class HintController {
public:
    using ObjectPoolManager = Tarnwell::Scripts::Utilities::ObjectPoolManager;
    // The board's gun arrays, shared with it (filled after Init).
    using GunArray = std::vector<Engine::Ref<Gun>>;

    HintController();
    ~HintController();
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // Stores the arrays, the hint list (kept alive by its level asset) and the
    // pool; back to idle. A marker still shown is left alone.
    Engine::Async::Task<> Init(std::shared_ptr<GunArray> newGunVerticalArray,
                               std::shared_ptr<GunArray> newGunHorizontalArray,
                               const std::vector<Hint>* newListHint, ObjectPoolManager* objectPool);
    // Starts the sequence; nothing when it was started already for this asset
    // or there are no hints.
    void UsingHint();
    // The marked gun was pressed: the marker goes, and the next hint (if any)
    // locks every gun but its own and marks it.
    void NextHint();
    // Removes the marker and frees every gun (canFire and usingHint set).
    void RemoveHint();
    // canFire and usingHint of every gun, red guns first.
    void ChangeStateGun(bool state);
    // Frees and flags the gun of hint number indexGun; nothing for a hint
    // that names no gun.
    void ChangeGunCanFire(int indexGun);
    // Shows the marker at the gun of the current hint (asynchronously).
    void SpawnHint();
    // Returns the marker to the pool.
    void RemoveObjectHint();

    // The sequence was started for this asset.
    bool UsingHintStarted() const { return usingHint_; }
    int Index() const { return index_; }
    // The marker shown now; null when none.
    Engine::GameObject* HintObject() const { return hintObject_.Get(); }

private:
    const Hint* HintAt(int position) const;
    // The gun a hint names, or null (kind None, an index outside the board).
    Gun* GunOf(const Hint& hint) const;
    // Locks every gun but the one of hint number position and marks it; ends
    // the sequence when that hint names no gun.
    void ShowHint(int position);
    Engine::Async::Task<> SpawnHintAsync(std::uint64_t marker, Engine::Vector3 position);

    ObjectPoolManager* objectPoolManager_ = nullptr;
    std::shared_ptr<GunArray> gunVerticalArray_;
    std::shared_ptr<GunArray> gunHorizontalArray_;
    const std::vector<Hint>* listHint_ = nullptr;
    Engine::Ref<Engine::GameObject> hintObject_;
    bool usingHint_ = false;
    int index_ = 0;
    // Changes whenever the marker is removed: a spawn that began before then comes too late.
    std::uint64_t markerGeneration_ = 0;
    std::shared_ptr<int> alive_;
};

}  // namespace Velmora::Tappel::Controller
