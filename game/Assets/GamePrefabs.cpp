#include "game/Assets/GamePrefabs.hpp"

#include <string>

#include "engine/Animation/SkeletonAnimation.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Input/BoxCollider2D.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Render/SpriteRenderer.hpp"
#include "engine/Scene/GameObject.hpp"
#include "game/Assets/GameLook.hpp"
#include "game/Assets/GameSprites.hpp"
#include "game/Controller/Gun.hpp"
#include "game/Controller/Level.hpp"
#include "game/Controller/TargetObject.hpp"
#include "game/Controller/Tutorial.hpp"
#include "game/Define/StringDefine.hpp"

namespace Velmora::Tappel::GamePrefabs {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
namespace Look = GameLook;

GameObject* Child(Transform* parent, const char* name, Vector3 position = Vector3::Zero()) {
    GameObject* child = GameObject::Create(name, parent);
    child->GetTransform()->SetLocalPosition(position);
    return child;
}

GameObject* Picture(Transform* parent, const char* name, const char* sprite, int order,
                    Vector3 position = Vector3::Zero(), float degrees = 0.0f) {
    GameObject* picture = Child(parent, name, position);
    if (degrees != 0.0f)
        picture->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    auto* renderer = picture->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(GameSprites::Load(sprite));
    renderer->SetSortingOrder(order);
    return picture;
}

void BuildBlock(GameObject& root) {
    Transform* at = root.GetTransform();
    Picture(at, "Slot", GameSprites::CellSlot, Look::OrderSlot);
    Picture(at, "Shadow", GameSprites::CellShadow, Look::OrderCellShadow, {0.0f, -Look::ShadowDrop, 0.0f});
    GameObject* white = Picture(at, "White", GameSprites::CellWhite, Look::OrderCell);
    GameObject* yellow = Picture(at, "Yellow", GameSprites::CellYellow, Look::OrderCell);
    GameObject* red = Picture(at, "Red", GameSprites::CellRed, Look::OrderCell);
    yellow->SetActive(false);
    red->SetActive(false);
    auto* cell = root.AddComponent<TargetObject>();
    cell->imgWhite = white;
    cell->imgGreen = yellow;
    cell->imgRed = red;
}

// Both guns share one shape, its barrel along the local up; the board turns
// the red gun a quarter turn so that its barrel points at its row.
void BuildGun(GameObject& root, EGunType type) {
    const bool yellow = type == EGunType::GunYellow;
    Transform* at = root.GetTransform();
    root.AddComponent<Engine::BoxCollider2D>()->SetSize({Look::GunColliderSize, Look::GunColliderSize});

    // The body recoils when it fires; the collider and the muzzle stay put.
    GameObject* body = Child(at, "Body");
    Transform* bodyAt = body->GetTransform();
    Picture(bodyAt, "Mount", GameSprites::GunPlate, Look::OrderGunPlate, {0.0f, -0.3f, 0.0f});
    Picture(bodyAt, "Barrel", GameSprites::GunBarrel, Look::OrderGunBarrel, {0.0f, 0.17f, 0.0f});
    Picture(bodyAt, "Mouth", yellow ? GameSprites::GunYellowMuzzle : GameSprites::GunRedMuzzle,
            Look::OrderGunBarrel, {0.0f, 0.41f, 0.0f});
    Picture(bodyAt, "Turret", yellow ? GameSprites::GunYellowTurret : GameSprites::GunRedTurret,
            Look::OrderGunTurret, {0.0f, -0.1f, 0.0f});
    Picture(bodyAt, "Shine", GameSprites::GunHighlight, Look::OrderGunTurret, {-0.12f, 0.0f, 0.0f});
    auto* animation = body->AddComponent<Engine::SkeletonAnimation>();

    GameObject* muzzle = Child(at, "SpawnBullet", {0.0f, Look::MuzzleOffset, 0.0f});
    auto* gun = root.AddComponent<Controller::Gun>();
    gun->gunType = type;
    gun->posSpawnBullet = muzzle->GetTransform();
    gun->gunSkeletonAnimation = animation;
}

void BuildBullet(GameObject& root, bool yellow) {
    Transform* at = root.GetTransform();
    Picture(at, "Glow", yellow ? GameSprites::BulletYellowGlow : GameSprites::BulletRedGlow,
            Look::OrderBulletGlow);
    Picture(at, "Core", yellow ? GameSprites::BulletYellowCore : GameSprites::BulletRedCore,
            Look::OrderBullet);
}

// A halo behind the gun, a ring round it and a hand whose fingertip rests on
// the gun; the hand draws back and taps again (Tutorial).
void BuildHint(GameObject& root) {
    Transform* at = root.GetTransform();
    Picture(at, "Halo", GameSprites::HintHalo, Look::OrderHintHalo);
    Picture(at, "Ring", GameSprites::HintRing, Look::OrderHintRing);
    GameObject* hand = Child(at, "Hand");
    hand->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 24.0f));
    hand->GetTransform()->SetLocalScale({1.2f, 1.2f, 1.0f});
    Transform* handAt = hand->GetTransform();
    // Drawn in this order: the palm covers the roots of the finger and of the
    // curled fingers (their knuckles peek over it) and the top of the cuff;
    // the thumb lies folded across the palm. The fingertip rests a little
    // below the gun's centre so the turret stays in sight.
    Picture(handAt, "Finger", GameSprites::HandFinger, Look::OrderHand, {0.0f, -0.42f, 0.0f});
    Picture(handAt, "Knuckle1", GameSprites::HandKnuckle, Look::OrderHand, {0.24f, -0.7f, 0.0f});
    Picture(handAt, "Knuckle2", GameSprites::HandKnuckle, Look::OrderHand, {0.44f, -0.75f, 0.0f});
    Picture(handAt, "Cuff", GameSprites::HandCuff, Look::OrderHand, {0.14f, -1.3f, 0.0f});
    Picture(handAt, "Palm", GameSprites::HandPalm, Look::OrderHand, {0.14f, -0.94f, 0.0f});
    Picture(handAt, "Thumb", GameSprites::HandThumb, Look::OrderHand, {0.02f, -0.98f, 0.0f}, 80.0f);
    root.AddComponent<Controller::Tutorial>()->hand = handAt;
}

// The board: the preview's container and anchor, the grid's container and
// anchor, and the guns' container lined up with the grid's anchor.
void BuildLevel(GameObject& root) {
    Transform* at = root.GetTransform();
    GameObject* result = Child(at, "Result");
    GameObject* previewAnchor = Child(at, "TransformResult", Look::PreviewAnchor);
    previewAnchor->SetActive(false);
    GameObject* boxs = Child(at, "Boxs", Look::GridAnchor);
    GameObject* guns = Child(at, "Guns", Look::GridAnchor);
    GameObject* gridAnchor = Child(at, "TransformBox", Look::GridAnchor);
    auto* level = root.AddComponent<Controller::Level>();
    level->result = result;
    level->transformResult = previewAnchor->GetTransform();
    level->boxs = boxs;
    level->guns = guns;
    level->transformBox = gridAnchor->GetTransform();
}

}  // namespace

void Register() {
    using Engine::Assets::AssetCatalog;
    AssetCatalog::AddPrefab(StringDefine::ObjectLevel, BuildLevel);
    AssetCatalog::AddPrefab(StringDefine::ObjectBlock, BuildBlock);
    AssetCatalog::AddPrefab(StringDefine::ObjectGunBottom,
                            [](GameObject& root) { BuildGun(root, EGunType::GunYellow); });
    AssetCatalog::AddPrefab(StringDefine::ObjectGunRight,
                            [](GameObject& root) { BuildGun(root, EGunType::GunRed); });
    AssetCatalog::AddPrefab(StringDefine::ObjectHint, BuildHint);
    AssetCatalog::AddPrefab(StringDefine::AssetPathBulletYellow,
                            [](GameObject& root) { BuildBullet(root, true); });
    AssetCatalog::AddPrefab(StringDefine::AssetPathBulletRed,
                            [](GameObject& root) { BuildBullet(root, false); });
}

}  // namespace Velmora::Tappel::GamePrefabs
