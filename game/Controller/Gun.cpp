#include "game/Controller/Gun.hpp"

#include <string>

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Tween/TransformTweens.hpp"
#include "game/Controller/Level.hpp"
#include "game/Define/StringDefine.hpp"
#include "template/Services/SkerrinSoundServices.hpp"

namespace Velmora::Tappel::Controller {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// What one running shot owns.
struct Gun::Shot {
    std::uint64_t GunLife = 0;
    std::uint64_t Build = 0;
    EGunType Kind = EGunType::None;
    ObjectPoolManager* Pools = nullptr;
    Ref<GameObject> Bullet;
    Engine::Tween::TweenHandle Move;
    // The coordinate the bullet must pass to paint the next cell, and that cell's index along the line.
    float PosBox = 0.0f;
    int IndexBox = 0;
    bool Ended = false;
};

void Gun::Init(ObjectPoolManager* objPoolManager, std::shared_ptr<TargetGrid> newTargetObjectArray,
               int newColumn, int newRows, Level* newLevel, SkerrinSoundServices* sound) {
    ++life_;
    objectPoolManager_ = objPoolManager;
    targetObjectArray_ = std::move(newTargetObjectArray);
    column_ = newColumn;
    rows_ = newRows;
    level_ = newLevel;
    levelAlive_ = newLevel;
    soundServices_ = sound;
    lengthRow_ = targetObjectArray_ ? targetObjectArray_->GetLength(1) : 0;
    lengthColumn_ = targetObjectArray_ ? targetObjectArray_->GetLength(0) : 0;
    finishFire_ = true;
    usingHint = false;
    canFire = true;
}

void Gun::OnPointerDown(Engine::Input::PointerEventData& eventData) {
    (void)eventData;
    if (!finishFire_ || !canFire) return;
    Fire().Forget();
    if (usingHint && ActionHint) ActionHint();
}

Engine::Async::Task<> Gun::Fire() {
    const Ref<Gun> self(this);
    auto shot = std::make_shared<Shot>();
    shot->GunLife = life_;
    shot->Build = BoardIfAlive() != nullptr ? level_->BuildGeneration() : 0;
    shot->Kind = gunType;
    shot->Pools = objectPoolManager_;

    const Vector3 spawn = posSpawnBullet ? posSpawnBullet->Position() : GetTransform()->Position();
    finishFire_ = false;
    if (gunSkeletonAnimation) gunSkeletonAnimation->SetAnimationName(StringDefine::AnimationGun);

    co_await Engine::Async::Delay(FireDelay);
    if (!self || !IsCurrent(*shot)) co_return;

    if (soundServices_) soundServices_->PlaySound(StringDefine::SoundGunshot);

    const char* bulletKey = nullptr;
    Vector3 end = spawn;
    if (shot->Kind == EGunType::GunYellow) {
        bulletKey = StringDefine::AssetPathBulletYellow;
        shot->IndexBox = lengthRow_ - 1;
        shot->PosBox = spawn.Y;
        end.Y += static_cast<float>(lengthRow_);
    } else if (shot->Kind == EGunType::GunRed) {
        bulletKey = StringDefine::AssetPathBulletRed;
        shot->IndexBox = lengthColumn_ - 1;
        shot->PosBox = spawn.X;
        end.X -= static_cast<float>(lengthColumn_);
    } else {
        co_return;  // a gun of no kind fires nothing and stays busy
    }
    if (shot->Pools == nullptr)
        throw Engine::InvalidOperationException("The gun '" + Name() +
                                                "' has no object pool to take a bullet from.");

    GameObject* bullet = co_await shot->Pools->Spawn(bulletKey, spawn);
    shot->Bullet = bullet;
    if (!self || !IsCurrent(*shot)) {
        // The board went away while the bullet was on its way: give it back unused.
        ReturnBullet(*shot);
        co_return;
    }
    if (bullet == nullptr) co_return;

    // The bullet lies under the pool's own object, which stands at the world
    // origin unturned and unscaled: its local coordinates are world ones.
    shot->Move = Engine::Tween::DOLocalMove(bullet->GetTransform(), end, TimeDelayChangeObject)
                     .OnUpdate([self, shot] {
                         if (self) self->Paint(*shot);
                     })
                     .OnComplete([self, shot] {
                         if (self) {
                             self->ActionFire(shot);
                         } else {
                             ReturnBullet(*shot);
                         }
                     });
    co_await shot->Move.AsTask();
}

bool Gun::IsCurrent(const Shot& shot) const {
    const Level* board = BoardIfAlive();
    return shot.GunLife == life_ && board != nullptr && board->BuildGeneration() == shot.Build;
}

void Gun::Paint(Shot& shot) {
    if (shot.Ended) return;
    if (!IsCurrent(shot)) {
        // Cut off: the cells it would reach belong to another board now.
        shot.Ended = true;
        ReturnBullet(shot);
        shot.Move.Kill();
        return;
    }
    GameObject* bullet = shot.Bullet.Get();
    if (bullet == nullptr) return;
    const Vector3 at = bullet->GetTransform()->Position();
    if (shot.Kind == EGunType::GunYellow) {
        while (at.Y > shot.PosBox && shot.IndexBox >= 0) {
            level_->ChangeTypeObject(column_, shot.IndexBox, EBoxType::Yellow);
            shot.PosBox += 1.0f;
            shot.IndexBox -= 1;
        }
    } else {
        while (at.X < shot.PosBox && shot.IndexBox >= 0) {
            level_->ChangeTypeObject(shot.IndexBox, rows_, EBoxType::Red);
            shot.PosBox -= 1.0f;
            shot.IndexBox -= 1;
        }
    }
}

void Gun::ActionFire(const std::shared_ptr<Shot>& shot) {
    if (shot->Ended) return;
    shot->Ended = true;
    ReturnBullet(*shot);
    if (!IsCurrent(*shot)) return;
    if (gunSkeletonAnimation) gunSkeletonAnimation->SetAnimationName("");
    finishFire_ = true;
    // The win test runs on the board this shot was fired on; its result is not used.
    level_->CheckWin().Forget();
}

void Gun::ReturnBullet(Shot& shot) {
    const Ref<GameObject> bullet = std::exchange(shot.Bullet, Ref<GameObject>());
    if (bullet && shot.Pools != nullptr) shot.Pools->Recycle(bullet);
}

void Gun::OnDisable() {
    // Recycled (or hidden with its board): a shot in flight is no longer this gun's.
    ++life_;
}

void Gun::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(posSpawnBullet);
    visit(gunSkeletonAnimation);
}

}  // namespace Velmora::Tappel::Controller
