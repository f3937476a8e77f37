#include "core/Scripts/AssetLibrary/GameAssets.hpp"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/Scripts/AssetLibrary/LoadAssetsByLabelOperation.hpp"
#include "engine/Console/Console.hpp"

namespace Tarnwell::Scripts::AssetLibrary {

using Engine::Assets::AssetSystem;
using Engine::Assets::AsyncOperationHandle;
using Engine::Assets::AsyncOperationStatus;
using Engine::Assets::SceneInstance;

namespace {

constexpr const char* NotHeldFormat =
    "[GameAssets] Cannot {0} RuntimeKey '{1}': It is not loading or loaded.";

}  // namespace

GameAssets::GameAssets()
    : loadingAssets_(std::make_shared<HandleTable>()),
      loadedAssets_(std::make_shared<HandleTable>()),
      lifetime_(std::make_shared<int>(0)) {}

GameAssets::~GameAssets() = default;

AsyncOperationHandle<> GameAssets::DownloadDependenciesAsync(
    const Engine::Assets::AssetLabelReference& labelReference) {
    return AssetSystem::DownloadDependenciesAsync(labelReference.RuntimeKey());
}

AsyncOperationHandle<> GameAssets::DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                             Engine::Assets::MergeMode mode) {
    return AssetSystem::DownloadDependenciesAsync(keys, mode);
}

AsyncOperationHandle<SceneInstance> GameAssets::LoadSceneAsync(std::string_view key,
                                                               Engine::LoadSceneMode loadMode,
                                                               bool activeOnLoad) {
    const std::string sceneKey(key);
    return InternalLoadAsync(
               loadedScenes_,
               [&sceneKey, loadMode, activeOnLoad]() -> AsyncOperationHandle<> {
                   return AssetSystem::LoadSceneAsync(sceneKey, loadMode, activeOnLoad, 100);
               },
               sceneKey, true, sceneKey)
        .Convert<SceneInstance>();
}

AsyncOperationHandle<SceneInstance> GameAssets::LoadSceneAsync(const Engine::Assets::AssetReference& sceneRef,
                                                               Engine::LoadSceneMode loadMode,
                                                               bool activeOnLoad) {
    return LoadSceneAsync(sceneRef.RuntimeKey(), loadMode, activeOnLoad);
}

AsyncOperationHandle<SceneInstance> GameAssets::UnloadSceneAsync(std::string_view key) {
    const std::string sceneKey(key);
    try {
        AsyncOperationHandle<> removed;
        if (!TryRemoveAsyncOperationHandleAsset(sceneKey, removed) || !removed.IsValid()) return {};
        auto load = removed.Convert<SceneInstance>();
        if (load.Status() == AsyncOperationStatus::Succeeded) {
            // A later single-mode load has already unloaded this scene: asking the
            // engine to unload it again would only fail. Its handle is released.
            const SceneInstance instance = load.Result();
            const Engine::Scene scene = instance.GetScene();
            if (scene.IsValid() && scene.IsBuilt() && !scene.IsLoaded()) {
                AssetSystem::Release(load);
                return AssetSystem::CreateCompletedOperation<SceneInstance>(instance);
            }
        }
        return AssetSystem::UnloadSceneAsync(load, true);
    } catch (const std::exception&) {
        Engine::Console::LogError(fmt::format("[GameAssets] Unable to Unload Scene {0}", sceneKey));
        return {};
    }
}

AsyncOperationHandle<SceneInstance> GameAssets::UnloadSceneAsync(
    const Engine::Assets::AssetReference& sceneRef) {
    return UnloadSceneAsync(sceneRef.RuntimeKey());
}

void GameAssets::UnloadUnusedAssets(std::string_view sceneName) {
    if (sceneName.empty()) return;
    const std::string name(sceneName);
    const auto* list = assetsAutoUnloadByScene_.Find(name);
    if (list == nullptr) return;
    // Taken out first: releasing runs engine code, which must not meet a list being walked.
    const std::vector<std::string> keys = *list;
    assetsAutoUnloadByScene_.Remove(name);
    for (const std::string& key : keys) {
        if (loadedScenes_.ContainsKey(key)) {
            UnloadSceneAsync(key);  // not awaited
        } else {
            ReleaseAsset(key);
        }
    }
}

AsyncOperationHandle<LabelLoadResult> GameAssets::LoadAssetsByLabelAsync(std::string_view label) {
    return AssetSystem::StartOperation<LabelLoadResult>(
        std::make_shared<LoadAssetsByLabelOperation>(std::string(label), loadedAssets_, loadingAssets_));
}

AsyncOperationHandle<> GameAssets::LoadAssetAsync(std::string_view key, AssetLoadStarter start,
                                                  bool isAutoUnload, std::string_view targetScene) {
    const std::string assetKey(key);
    return InternalLoadAsync(
        *loadedAssets_, [&assetKey, start]() { return start(assetKey); }, assetKey, isAutoUnload,
        targetScene);
}

AsyncOperationHandle<> GameAssets::InternalLoadAsync(HandleTable& cachedSource, const LoadStart& handlerFunc,
                                                     std::string_view key, bool isAutoUnload,
                                                     std::string_view targetScene) {
    const std::string assetKey(key);
    try {
        if (const auto* cached = cachedSource.Find(assetKey)) {
            if (cached->IsValid()) return *cached;
            // Released behind the library's back: an invalid handle serves nobody.
            cachedSource.Remove(assetKey);
        }
        if (const auto* loading = loadingAssets_->Find(assetKey)) {
            if (loading->IsValid()) return *loading;
            loadingAssets_->Remove(assetKey);
        }
        AsyncOperationHandle<> handle = handlerFunc();
        loadingAssets_->Add(assetKey, handle);
        const std::uint64_t ticket = ++nextTicket_;
        loadTickets_[assetKey] = ticket;
        handle.OnCompleted([this, alive = std::weak_ptr<int>(lifetime_), table = &cachedSource, assetKey,
                            ticket, isAutoUnload,
                            scene = std::string(targetScene)](AsyncOperationHandle<> done) {
            if (alive.expired()) return;
            OnLoadCompleted(*table, assetKey, ticket, done, isAutoUnload, scene);
        });
        return handle;
    } catch (const std::exception& error) {
        Engine::Console::LogError(
            fmt::format("Unable to load load assets {0}, error: {1}", assetKey, error.what()));
        cachedSource.Remove(assetKey);
        loadingAssets_->Remove(assetKey);
        loadTickets_.erase(assetKey);
        return {};
    }
}

void GameAssets::OnLoadCompleted(HandleTable& cachedSource, const std::string& key, std::uint64_t ticket,
                                 const AsyncOperationHandle<>& done, bool isAutoUnload,
                                 const std::string& targetScene) {
    // Only the request the library still holds for the key may enter the tables:
    // one released while loading (and perhaps requested anew since) is no longer its own.
    const auto found = loadTickets_.find(key);
    if (found == loadTickets_.end() || found->second != ticket) return;
    loadTickets_.erase(found);
    const auto* loading = loadingAssets_->Find(key);
    if (loading == nullptr || !(*loading == done)) return;
    if (done.Status() == AsyncOperationStatus::Failed) {
        // Not kept: the callers of this load see the failure, the next request loads again.
        loadingAssets_->Remove(key);
        return;
    }
    if (isAutoUnload) TrackingAssetByScene(key, targetScene);
    cachedSource.Set(key, done);
    loadingAssets_->Remove(key);
}

void GameAssets::TrackingAssetByScene(const std::string& key, std::string_view targetScene) {
    const std::string scene =
        targetScene.empty() ? Engine::SceneManager::GetActiveScene().Name() : std::string(targetScene);
    auto* list = assetsAutoUnloadByScene_.Find(scene);
    if (list == nullptr) list = &assetsAutoUnloadByScene_.Add(scene, {});
    list->push_back(key);
}

bool GameAssets::TryRemoveAsyncOperationHandleAsset(const std::string& key, AsyncOperationHandle<>& removed) {
    for (HandleTable* table : {loadingAssets_.get(), loadedAssets_.get(), &loadedScenes_}) {
        if (const auto* handle = table->Find(key)) {
            removed = *handle;
            table->Remove(key);
            loadTickets_.erase(key);
            return true;
        }
    }
    Engine::Console::LogWarning(fmt::format(NotHeldFormat, "ReleaseAsset", key));
    return false;
}

void GameAssets::ReleaseAsset(std::string_view key) {
    const std::string assetKey(key);
    try {
        AsyncOperationHandle<> removed;
        if (TryRemoveAsyncOperationHandleAsset(assetKey, removed)) AssetSystem::Release(removed);
    } catch (const std::exception&) {
        Engine::Console::LogError(fmt::format("[GameAssets] Unable to Release {0}", assetKey));
    }
}

void GameAssets::ReleaseAsset(const Engine::Assets::AssetReference& assetReference) {
    assetReference.CheckRuntimeKey();
    ReleaseAsset(assetReference.RuntimeKey());
}

Engine::Async::Task<Engine::GameObject*> GameAssets::InstantiateAsync(std::string_view key,
                                                                      Engine::Vector3 position,
                                                                      Engine::Quaternion rotation,
                                                                      Engine::Transform* parent,
                                                                      bool trackHandle) {
    auto handle = AssetSystem::InstantiateAsync(key, position, rotation, parent, trackHandle);
    co_return co_await handle;
}

bool GameAssets::DestroySceneObject(Engine::GameObject* sceneObject) {
    return AssetSystem::ReleaseInstance(sceneObject);
}

}  // namespace Tarnwell::Scripts::AssetLibrary
