#pragma once
// The kit's one entry point to the keyed asset system: everything loaded by key
// (view templates, pooled templates, sound clips, sprites, level assets, scenes)
// goes through it.
//
//     IGameAssets& assets = ...;                       // injected
//     auto handle = assets.LoadAssetAsync<Engine::GameObject>("Gun");
//     Engine::GameObject* gun = co_await handle;       // from a task coroutine
//     assets.UnloadUnusedAssets("1.MainScene");        // when that scene is left
//
// What it adds to the asset system:
// - one shared load handle per key: a key that is loading or loaded is never
//   loaded again, every caller gets the same handle, and one ReleaseAsset undoes
//   the load;
// - per-scene release lists: a load made with isAutoUnload is registered, when
//   it finishes, under its target scene (the scene active at that moment when
//   none is named), and UnloadUnusedAssets(scene) releases the whole list;
// - a label load that enters the loaded assets into the library's tables.
//
// A load that fails is not kept: every caller of that load gets the failed
// handle, and the next request of the key loads it again.
//
// Main thread only; completions run in the asset system's frame phase.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/AssetReference.hpp"
#include "engine/Assets/AssetSystem.hpp"
#include "engine/Assets/AsyncOperationHandle.hpp"
#include "engine/Assets/ResourceLocation.hpp"
#include "engine/Assets/SceneInstance.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"

namespace Tarnwell::Scripts::AssetLibrary {

// Key -> untyped load handle, in insertion order.
using HandleTable = Engine::OrderedMap<std::string, Engine::Assets::AsyncOperationHandle<>>;
// What a label load answers: one untyped handle per located asset.
using LabelLoadResult = std::vector<Engine::Assets::AsyncOperationHandle<>>;

class IGameAssets {
public:
    // Starts the asset system's load of one asset type by key; the typed loads
    // hand one of these to the untyped LoadAssetAsync.
    using AssetLoadStarter = Engine::Assets::AsyncOperationHandle<> (*)(std::string_view key);
    template <class T>
    static Engine::Assets::AsyncOperationHandle<> StartLoadOf(std::string_view key) {
        return Engine::Assets::AssetSystem::LoadAssetAsync<T>(key);
    }

    virtual ~IGameAssets() = default;

    // Downloads of dependencies; the handles are not released automatically.
    virtual Engine::Assets::AsyncOperationHandle<> DownloadDependenciesAsync(
        const Engine::Assets::AssetLabelReference& labelReference) = 0;
    virtual Engine::Assets::AsyncOperationHandle<> DownloadDependenciesAsync(
        const std::vector<std::string>& keys,
        Engine::Assets::MergeMode mode = Engine::Assets::MergeMode::Intersection) = 0;

    // Loads a scene by key, sharing a load in flight or finished. The scene is
    // registered in the release list named after its own key, so releasing that
    // list unloads the scene too.
    virtual Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> LoadSceneAsync(
        std::string_view key, Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Single,
        bool activeOnLoad = true) = 0;
    // The same with the reference's runtime key (not checked).
    virtual Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> LoadSceneAsync(
        const Engine::Assets::AssetReference& sceneRef,
        Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Single, bool activeOnLoad = true) = 0;
    // Unloads a scene loaded through the library and releases its handle; an
    // empty handle when the key is not the library's (a warning is logged).
    virtual Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> UnloadSceneAsync(
        std::string_view key) = 0;
    virtual Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> UnloadSceneAsync(
        const Engine::Assets::AssetReference& sceneRef) = 0;

    // Releases everything registered under sceneName (unloading the scenes
    // among them) and drops that list. Nothing for "" or a name without a list.
    virtual void UnloadUnusedAssets(std::string_view sceneName) = 0;

    // LoadAssetAsync<T>(key, true, targetScene) for every key, in order.
    // Throws ArgumentException("keys") for an empty key list.
    template <class T>
    std::vector<Engine::Assets::AsyncOperationHandle<T>> PreloadAsync(std::string_view targetScene,
                                                                      const std::vector<std::string>& keys) {
        if (keys.empty()) throw Engine::ArgumentException("keys");
        std::vector<Engine::Assets::AsyncOperationHandle<T>> handles;
        handles.reserve(keys.size());
        for (const std::string& key : keys) handles.push_back(LoadAssetAsync<T>(key, true, targetScene));
        return handles;
    }

    // Loads every asset carrying the label (LoadAssetsByLabelOperation.hpp).
    virtual Engine::Assets::AsyncOperationHandle<LabelLoadResult> LoadAssetsByLabelAsync(
        std::string_view label) = 0;

    // The one load every typed load goes through (overridable): the shared
    // handle of key, started with `start` when the key is neither loading nor
    // loaded. Only the first request's isAutoUnload and targetScene count. A
    // failure to start logs "Unable to load load assets {key}, error: {message}"
    // and answers an empty (invalid) handle.
    virtual Engine::Assets::AsyncOperationHandle<> LoadAssetAsync(std::string_view key,
                                                                  AssetLoadStarter start, bool isAutoUnload,
                                                                  std::string_view targetScene) = 0;

    template <class T>
    Engine::Assets::AsyncOperationHandle<T> LoadAssetAsync(std::string_view key, bool isAutoUnload = true,
                                                           std::string_view targetScene = "") {
        return LoadAssetAsync(key, &StartLoadOf<T>, isAutoUnload, targetScene).template Convert<T>();
    }
    // Throws InvalidKeyException when the reference's runtime key is not valid.
    template <class T>
    Engine::Assets::AsyncOperationHandle<T> LoadAssetAsync(
        const Engine::Assets::AssetReference& assetReference, bool isAutoUnload = true) {
        assetReference.CheckRuntimeKey();
        return LoadAssetAsync<T>(assetReference.RuntimeKey(), isAutoUnload, "");
    }

    // The asset itself: at once when loaded, else after finishing the load on
    // this (the main) thread. Null when the load failed.
    template <class T>
    Engine::Assets::AssetResult<T> ForceLoadAsset(std::string_view key, bool isAutoUnload = true) {
        auto handle = LoadAssetAsync<T>(key, isAutoUnload, "");
        if (handle.IsDone()) return handle.Result();
        return handle.WaitForCompletion();
    }

    // Forgets the key and releases its handle (a load in flight included). A key
    // the library does not hold logs the warning "[GameAssets] Cannot
    // ReleaseAsset RuntimeKey '{key}': It is not loading or loaded.".
    virtual void ReleaseAsset(std::string_view key) = 0;
    // Throws InvalidKeyException when the reference's runtime key is not valid.
    virtual void ReleaseAsset(const Engine::Assets::AssetReference& assetReference) = 0;

    // A new instance of the keyed template at a world pose under parent; the
    // library's tables are not involved. An error faults the task.
    virtual Engine::Async::Task<Engine::GameObject*> InstantiateAsync(std::string_view key,
                                                                      Engine::Vector3 position,
                                                                      Engine::Quaternion rotation,
                                                                      Engine::Transform* parent = nullptr,
                                                                      bool trackHandle = true) = 0;
    // Releases an instance the asset system made; false for any other object.
    virtual bool DestroySceneObject(Engine::GameObject* sceneObject) = 0;

    // The live table of loads in flight (no copy).
    virtual HandleTable& GetLoadingAssets() = 0;
};

}  // namespace Tarnwell::Scripts::AssetLibrary
