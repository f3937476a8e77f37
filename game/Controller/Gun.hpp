#pragma once
// A gun of the board: a yellow gun under a column ("GunBottom") or a red gun
// right of a row ("GunRight"). A press fires one bullet that crosses the whole
// line and paints every cell it passes in the gun's colour; when the bullet's
// move ends, the board runs its win test.
//
// One shot, from the press: the "fire" animation at once; after FireDelay
// seconds of game time the "Gun" sound and the bullet (taken from the pool at
// the spawn point); the bullet moves the line's length in
// TimeDelayChangeObject seconds, painting a cell as soon as it passes the
// cell's near edge (the cell nearest the gun first); then the bullet goes back
// to the pool, the gun is ready again and the board's win test runs.
//
// A shot belongs to the gun's life on one board: when the gun is recycled or
// given a new Init while its shot is in flight (the board was cleared by a
// win, a replay or a skip), the shot returns its own bullet to the pool and
// paints nothing more, runs no win test and leaves the gun's new state alone.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Animation/SkeletonAnimation.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/Array2D.hpp"
#include "engine/Input/PointerEvents.hpp"
#include "engine/Scene/GameObject.hpp"
#include "game/Controller/TargetObject.hpp"
#include "game/Define/EGunType.hpp"

namespace Tarnwell::Scripts::Utilities {
class ObjectPoolManager;
}
namespace Velmora::Skerrin::Skerrin::Services {
class SkerrinSoundServices;
}

namespace Velmora::Tappel::Controller {

class Level;

// The board's grid, [column, row], shared by the board and its guns.
using TargetGrid = Engine::Array2D<Engine::Ref<TargetObject>>;

class Gun : public Engine::Component, public Engine::Input::IPointerDownHandler {
public:
    using ObjectPoolManager = Tarnwell::Scripts::Utilities::ObjectPoolManager;
    using SkerrinSoundServices = Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices;

    // Seconds a bullet takes to cross its line.
    static constexpr float TimeDelayChangeObject = 0.2f;
    // Seconds from the press to the sound and the bullet.
    static constexpr double FireDelay = 0.5;

    // Set on the template.
    EGunType gunType = EGunType::None;
    Engine::Ref<Engine::Transform> posSpawnBullet;
    Engine::Ref<Engine::SkeletonAnimation> gunSkeletonAnimation;

    // Driven by the hint sequence: a press is taken only while canFire is set,
    // and a press with usingHint set also calls ActionHint.
    bool canFire = true;
    bool usingHint = false;
    // The hint controller's NextHint, set by the board.
    std::function<void()> ActionHint;

    // Stores the board's grid, this gun's line (column = newColumn, rows =
    // newRows: a yellow gun's column and the row count, or the column count
    // and a red gun's row) and makes the gun ready: finishFire and canFire
    // set, usingHint cleared. A shot of an earlier life ends quietly.
    void Init(ObjectPoolManager* objPoolManager, std::shared_ptr<TargetGrid> newTargetObjectArray,
              int newColumn, int newRows, Level* newLevel, SkerrinSoundServices* sound);

    // The press on the gun's collider: fires when the gun is ready and free,
    // then moves the hints on when the gun is flagged for them.
    void OnPointerDown(Engine::Input::PointerEventData& eventData) override;

    // Starts one shot; the task ends with the shot (or when it is cut off).
    // A bullet the pool cannot provide faults it, and the gun stays busy
    // until its next Init; so does a gun of kind None, which fires nothing.
    Engine::Async::Task<> Fire();

    // No shot of this gun is running.
    bool FinishFire() const { return finishFire_; }
    // A yellow gun's column, or the column count for a red gun.
    int Column() const { return column_; }
    // A red gun's row, or the row count for a yellow gun.
    int Rows() const { return rows_; }
    int LengthRow() const { return lengthRow_; }
    int LengthColumn() const { return lengthColumn_; }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void OnDisable() override;

private:
    struct Shot;

    Level* BoardIfAlive() const { return levelAlive_ ? level_ : nullptr; }
    bool IsCurrent(const Shot& shot) const;
    void Paint(Shot& shot);
    void ActionFire(const std::shared_ptr<Shot>& shot);
    static void ReturnBullet(Shot& shot);

    ObjectPoolManager* objectPoolManager_ = nullptr;
    SkerrinSoundServices* soundServices_ = nullptr;
    std::shared_ptr<TargetGrid> targetObjectArray_;
    // The board, and a handle that tells whether it still lives.
    Level* level_ = nullptr;
    Engine::Ref<Engine::Component> levelAlive_;
    int rows_ = 0;
    int column_ = 0;
    int lengthRow_ = 0;
    int lengthColumn_ = 0;
    bool finishFire_ = true;
    // Counts the gun's lives: every Init and every disable (recycling) starts a new one.
    std::uint64_t life_ = 0;
};

}  // namespace Velmora::Tappel::Controller
