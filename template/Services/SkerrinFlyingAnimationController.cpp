/*
 * Bursts pooled copies of an item template out of a start rectangle and sends them one by one to a
 * fixed world position. Fly loads the template, places the items at random points of a temporary
 * box, waits for the burst and hands the list to DoFlyingItems, which goes on by itself. Objects
 * can disappear during any wait, so the coroutines hold Refs and test them again before use. Each
 * item goes back to the pool from its own landing callback.
 */
#include "template/Services/SkerrinFlyingAnimationController.hpp"

#include <utility>

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolExtensions.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Core/Random.hpp"
#include "engine/Input/BoxCollider2D.hpp"
#include "engine/Scene/Object.hpp"
#include "engine/Tween/PunchShake.hpp"
#include "engine/Tween/TransformTweens.hpp"
#include "template/Extension/SkerrinExtension.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

namespace Pool = Tarnwell::Scripts::Utilities::ObjectPoolExtensions;

Engine::Async::Task<> SkerrinFlyingAnimationController::Fly(Engine::Ref<Engine::RectTransform> startPointRect,
                                                            Engine::Vector3 endPosition, int minAmount,
                                                            int maxAmount, float timeAnim,
                                                            std::string itemKey) {
    const int count = Engine::Random::Range(minAmount, maxAmount);
    const std::string key = itemKey.empty() ? std::string(DefaultItemKey) : std::move(itemKey);
    // endPosition was read by the caller before this wait, so a target that moves while the
    // template loads is not followed.
    Engine::GameObject* itemTemplate = co_await gameAssets_.LoadAssetAsync<Engine::GameObject>(key);
    if (itemTemplate == nullptr) throw Engine::InvalidOperationException("The flying item " + key + " is empty");

    // The start button or the counter's screen may have gone while the
    // template loaded: with nothing to burst out of, nothing flies.
    Tarnwell::Scripts::UIModule::RootUICanvas* canvas = screenManager_.RootUICanvas();
    if (!startPointRect || canvas == nullptr || canvas->RootUIOverlayTransform() == nullptr) co_return;
    Engine::Transform* overlay = canvas->RootUIOverlayTransform();

    Engine::GameObject* box = CreateTempBoxCollider(*startPointRect, overlay);
    // The bounds are kept as a value, so the box is needed only up to this point and can be
    // destroyed once the items are placed.
    const Engine::Bounds area = box->GetComponent<Engine::BoxCollider2D>()->WorldBounds();
    std::vector<Engine::Ref<Engine::GameObject>> items;
    // A negative count would become a huge size in the cast. The loop below then simply runs zero
    // times.
    items.reserve(count > 0 ? static_cast<std::size_t>(count) : 0u);
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3 point = Extension::SkerrinExtension::RandomPointInBounds(area);
        Engine::GameObject* item = Pool::Spawn(itemTemplate, overlay);
        if (item == nullptr) break;
        Engine::Transform* transform = item->GetTransform();
        // A pooled item can still carry the scale of its last use. The position is set before the
        // punch because the punch is computed from it.
        transform->SetLocalScale({1.0f, 1.0f, 1.0f});
        transform->SetPosition(point);
        // The punch grows with the distance from the world origin: an item at (100, 200, 0) is
        // punched by (30, 60, 0).
        Engine::Tween::DOPunchPosition(transform, transform->Position() * BurstPunchFactor, BurstPunchSeconds,
                                       BurstPunchVibrato, BurstPunchElasticity, false);
        items.emplace_back(item);
    }
    Engine::Object::Destroy(box);
    // Half of the 0.5 s punch, so the flight phase begins before the punch has run out.
    co_await Engine::Async::Delay(BurstSeconds);

    DoFlyingItems(std::move(items), FlyingInterval, endPosition, timeAnim).Forget();
    // Covers the first item only. With timeAnim 1 it starts at 0.08 s and lands at 1.08 s, when
    // this wait ends; a sixth item starts at 0.48 s and lands at 1.48 s.
    co_await Engine::Async::Delay(static_cast<double>(timeAnim) + FlyingInterval);
}

// Takes the list by value because Fly can finish while later items are still waiting for their
// turn.
Engine::Async::Task<> SkerrinFlyingAnimationController::DoFlyingItems(
    std::vector<Engine::Ref<Engine::GameObject>> listItem, double flyingTime, Engine::Vector3 endUiPos,
    float timeAnim) {
    for (const Engine::Ref<Engine::GameObject>& item : listItem) {
        co_await Engine::Async::Delay(flyingTime);
        // An item destroyed with its scene (or recycled by a pool clean-up) is skipped.
        if (!item || !item->ActiveInHierarchy()) continue;
        // The callback needs its own Ref: the loop variable points into this coroutine's list,
        // which is gone before the last item lands.
        Engine::Ref<Engine::GameObject> landing = item;
        Engine::Tween::DOMove(item->GetTransform(), endUiPos, timeAnim, false)
            .SetEase(Engine::Tween::Ease::InBack)
            .OnComplete([landing] {
                // An item that was destroyed, or is already inactive, must not be recycled here,
                // and the pool manager itself may be gone by the time of landing.
                if (landing && landing->ActiveSelf() &&
                    Tarnwell::Scripts::Utilities::ObjectPoolManager::Instance() != nullptr)
                    Pool::Recycle(landing);
            });
    }
}

Engine::GameObject* SkerrinFlyingAnimationController::CreateTempBoxCollider(Engine::RectTransform& startPointRect,
                                                                            Engine::Transform* overlay) const {
    Engine::GameObject* box = Engine::GameObject::Create("FlyingItemsStartArea", overlay);
    auto* rect = box->GetOrAddComponent<Engine::RectTransform>();
    const Engine::Rect size = startPointRect.GetRect();
    rect->SetSizeDelta({size.Width, size.Height});
    rect->SetPosition(startPointRect.Position());
    auto* collider = box->AddComponent<Engine::BoxCollider2D>();
    // The collider has a size of its own, apart from the rectangle's, and its bounds are what the
    // caller reads.
    collider->SetSize({size.Width, size.Height});
    return box;
}

}  // namespace Velmora::Skerrin::Skerrin::Services
