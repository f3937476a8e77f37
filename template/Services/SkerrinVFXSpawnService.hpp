#pragma once
// Praise and combo effects ("amazing", "x2", ...): a pooled effect spawned a
// little above and beside a scene object, turned a little, floating up one
// unit in a second and recycled after two seconds.
//
//     vfx.SpawnEncourageVFX(board->GetTransform());
//     vfx.SpawnVFX(cell, {"x3"}, false, false);
//
// Each key names a pooled effect template of the asset catalog. The lists are
// public: a game may change them. An empty list or a key without an asset ends
// the spawn with an error on the console; nothing is spawned then. Main
// thread only; waits and tweens run in scaled game time.
#include <string>
#include <vector>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Scene/Transform.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinVFXSpawnService {
public:
    static constexpr float FloatHeight = 1.0f;
    static constexpr float FloatSeconds = 1.0f;
    static constexpr int LifetimeMs = 2000;
    static constexpr float SpawnZ = -1.0f;

    std::vector<std::string> ListEncourageVFX;
    std::vector<std::string> ListComboVFX;

    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&>;
    explicit SkerrinVFXSpawnService(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets);

    // Fire and forget: one key drawn uniformly from the list.
    void SpawnVFX(Engine::Transform* target, const std::vector<std::string>& listVFXKey, bool randomRotate = true,
                  bool isFloat = true);
    void SpawnEncourageVFX(Engine::Transform* target) { SpawnVFX(target, ListEncourageVFX, true, true); }
    void SpawnComboVFX(Engine::Transform* target) { SpawnVFX(target, ListComboVFX, true, true); }

    // The spawn itself; it ends when the effect is recycled.
    Engine::Async::Task<> SpawnVFXAsync(Engine::Ref<Engine::Transform> target, std::vector<std::string> listVFXKey,
                                        bool randomRotate = true, bool isFloat = true);

private:
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
