#pragma once
// The asset library over the engine's keyed asset system (see IGameAssets.hpp).
// Bound once (cached) in the project container and reached through IGameAssets.
//
// A key's life: absent -> loading (in the loading table) -> loaded (in the
// asset or scene table) -> absent again after ReleaseAsset, UnloadSceneAsync or
// the release of its scene's list. A load that fails leaves the tables when it
// finishes, so the next request tries again; a load whose key was released
// while it was still loading is no longer the library's, and its completion
// changes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "engine/Core/OrderedMap.hpp"

namespace Tarnwell::Scripts::AssetLibrary {

class GameAssets : public IGameAssets {
public:
    GameAssets();
    ~GameAssets() override;
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    using IGameAssets::LoadAssetAsync;

    Engine::Assets::AsyncOperationHandle<> DownloadDependenciesAsync(
        const Engine::Assets::AssetLabelReference& labelReference) override;
    Engine::Assets::AsyncOperationHandle<> DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                                     Engine::Assets::MergeMode mode) override;
    Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> LoadSceneAsync(
        std::string_view key, Engine::LoadSceneMode loadMode, bool activeOnLoad) override;
    Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> LoadSceneAsync(
        const Engine::Assets::AssetReference& sceneRef, Engine::LoadSceneMode loadMode,
        bool activeOnLoad) override;
    Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> UnloadSceneAsync(
        std::string_view key) override;
    Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> UnloadSceneAsync(
        const Engine::Assets::AssetReference& sceneRef) override;
    void UnloadUnusedAssets(std::string_view sceneName) override;
    Engine::Assets::AsyncOperationHandle<LabelLoadResult> LoadAssetsByLabelAsync(
        std::string_view label) override;
    Engine::Assets::AsyncOperationHandle<> LoadAssetAsync(std::string_view key, AssetLoadStarter start,
                                                          bool isAutoUnload,
                                                          std::string_view targetScene) override;
    void ReleaseAsset(std::string_view key) override;
    void ReleaseAsset(const Engine::Assets::AssetReference& assetReference) override;
    Engine::Async::Task<Engine::GameObject*> InstantiateAsync(std::string_view key, Engine::Vector3 position,
                                                              Engine::Quaternion rotation,
                                                              Engine::Transform* parent,
                                                              bool trackHandle) override;
    bool DestroySceneObject(Engine::GameObject* sceneObject) override;
    HandleTable& GetLoadingAssets() override { return *loadingAssets_; }

    // Read-only views for diagnostics and tests.
    const HandleTable& LoadedAssets() const { return *loadedAssets_; }
    const HandleTable& LoadedScenes() const { return loadedScenes_; }
    const Engine::OrderedMap<std::string, std::vector<std::string>>& AssetsAutoUnloadByScene() const {
        return assetsAutoUnloadByScene_;
    }

private:
    using LoadStart = std::function<Engine::Assets::AsyncOperationHandle<>()>;

    Engine::Assets::AsyncOperationHandle<> InternalLoadAsync(HandleTable& cachedSource,
                                                             const LoadStart& handlerFunc,
                                                             std::string_view key, bool isAutoUnload = true,
                                                             std::string_view targetScene = "");
    void OnLoadCompleted(HandleTable& cachedSource, const std::string& key, std::uint64_t ticket,
                         const Engine::Assets::AsyncOperationHandle<>& done, bool isAutoUnload,
                         const std::string& targetScene);
    void TrackingAssetByScene(const std::string& key, std::string_view targetScene = "");
    bool TryRemoveAsyncOperationHandleAsset(const std::string& key,
                                            Engine::Assets::AsyncOperationHandle<>& removed);

    // Shared with running label loads, which enter their loads into them.
    std::shared_ptr<HandleTable> loadingAssets_;
    std::shared_ptr<HandleTable> loadedAssets_;
    HandleTable loadedScenes_;
    Engine::OrderedMap<std::string, std::vector<std::string>> assetsAutoUnloadByScene_;
    // The request that started each load in flight: a load released while
    // loading, and requested anew, may come back as the same platform
    // operation, and only the newest request may enter it into the tables.
    std::unordered_map<std::string, std::uint64_t> loadTickets_;
    std::uint64_t nextTicket_ = 0;
    // Completion callbacks hold a weak reference: they do nothing once the library is gone.
    std::shared_ptr<int> lifetime_;
};

}  // namespace Tarnwell::Scripts::AssetLibrary
