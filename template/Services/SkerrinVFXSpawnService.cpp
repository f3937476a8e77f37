/*
 * Spawns one randomly chosen pooled effect near a scene object and recycles it after a fixed life.
 * SpawnVFX starts the coroutine SpawnVFXAsync and returns at once; the coroutine loads the
 * template, places the effect, starts its rise, waits and gives it back. Since objects may vanish
 * during either wait, it holds them through Ref and tests them again afterwards.
 */
#include "template/Services/SkerrinVFXSpawnService.hpp"

#include <utility>

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolExtensions.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/Random.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Tween/TransformTweens.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

namespace Pool = Tarnwell::Scripts::Utilities::ObjectPoolExtensions;

SkerrinVFXSpawnService::SkerrinVFXSpawnService(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets)
    : ListEncourageVFX{"amazing", "perfect", "toohot", "youregood"},
      ListComboVFX{"x2", "x3", "x4"},
      gameAssets_(gameAssets) {}

void SkerrinVFXSpawnService::SpawnVFX(Engine::Transform* target, const std::vector<std::string>& listVFXKey,
                                      bool randomRotate, bool isFloat) {
    // The coroutine takes its list by value, so the caller may change or destroy its own while the
    // effect loads.
    SpawnVFXAsync(Engine::Ref<Engine::Transform>(target), listVFXKey, randomRotate, isFloat).Forget();
}

Engine::Async::Task<> SkerrinVFXSpawnService::SpawnVFXAsync(Engine::Ref<Engine::Transform> target,
                                                            std::vector<std::string> listVFXKey, bool randomRotate,
                                                            bool isFloat) {
    if (listVFXKey.empty()) throw Engine::EmptySequenceError();
    // The upper bound is exclusive: four keys give an index from 0 to 3. The empty list was
    // rejected above, so an index exists.
    const std::string key =
        listVFXKey[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(listVFXKey.size())))];
    Engine::GameObject* effectTemplate = co_await gameAssets_.LoadAssetAsync<Engine::GameObject>(key);
    if (effectTemplate == nullptr) throw Engine::InvalidOperationException("The effect " + key + " is empty");
    // The object praised may have gone while the effect loaded.
    if (!target) co_return;

    // Read after the load, so the effect appears where the target is now, not where it was at the
    // call.
    const Engine::Vector3 p = target->Position();
    const float dx = Engine::Random::Range(-1.0f, 1.0f);
    const float dy = Engine::Random::Range(0.0f, 2.0f);
    const Engine::Quaternion rotation =
        randomRotate ? Engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(Engine::Random::Range(-50, 50)))
                     : Engine::Quaternion::Identity();
    // A target at (3, 5) with dx 0.5 and dy 1 puts the effect at (3.5, 6, -1); the target's own Z
    // is ignored.
    Engine::GameObject* effect = Pool::Spawn(effectTemplate, Engine::Vector3{p.X + dx, p.Y + dy, SpawnZ}, rotation);
    if (effect == nullptr) co_return;
    Engine::Ref<Engine::GameObject> spawned(effect);
    // The end height is fixed here: in the same example it is 5 + 1 + 1 = 7, even if the target
    // moves meanwhile.
    if (isFloat) Engine::Tween::DOMoveY(effect->GetTransform(), p.Y + dy + FloatHeight, FloatSeconds);

    co_await Engine::Async::DelayMs(LifetimeMs);
    // An effect already back in its pool (a pool clean-up) or gone with its scene is left alone.
    if (spawned && spawned->ActiveSelf() && Tarnwell::Scripts::Utilities::ObjectPoolManager::Instance() != nullptr)
        Pool::Recycle(spawned);
}

}  // namespace Velmora::Skerrin::Skerrin::Services
