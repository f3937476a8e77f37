#pragma once
// The keyed asset system: loads by key or label through the catalog
// (AssetCatalog.hpp), scenes by key, instances of prefab templates, and the
// runner of custom operations. Every operation answers a handle
// (AsyncOperationHandle.hpp). Main thread only.
//
// Loads complete on a later frame, in FramePhase::AssetCompletions of
// PlayerLoop::Main(), as a real asset system's would; WaitForCompletion on a
// handle finishes a pending load at once. Loading a key that is loading or
// loaded shares its one operation and adds a reference; Release takes one
// away, and the last one unloads the asset (a prefab template is destroyed, a
// data asset dropped). A failed load is not kept: the next load of the key
// tries again. A key the catalog does not know, or that names an asset of
// another type, gives a handle that fails with InvalidKeyException ("Gun is
// not valid for 'AudioClip'.").
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetErrors.hpp"
#include "engine/Assets/AssetTypes.hpp"
#include "engine/Assets/AsyncOperationHandle.hpp"
#include "engine/Assets/ResourceLocation.hpp"
#include "engine/Assets/SceneInstance.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/SceneManager.hpp"

namespace Engine::Assets {

namespace Detail {

// What a typed load asks for.
struct AssetRequest {
    std::type_index Type{typeid(void)};
    std::string TypeName;
    bool SceneObject = false;  // a GameObject or a component of a prefab
    bool Any = false;

    template <class T>
    static AssetRequest Of() {
        AssetRequest request;
        if constexpr (std::is_void_v<T>) {
            request.Any = true;
            request.TypeName = "Object";
        } else {
            request.Type = typeid(T);
            request.TypeName = AssetTypes::NameOf<T>();
            request.SceneObject = SceneObjectAsset<T>;
        }
        return request;
    }
    bool Accepts(const AssetEntry& entry) const;
};

}  // namespace Detail

class AssetSystem {
public:
    // ---- loads

    // The asset of type T stored under key (AssetResult<T>: T* for a prefab
    // template or one of its components, std::shared_ptr<T> otherwise).
    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view key) {
        return Load(key, Detail::AssetRequest::Of<T>()).template Convert<T>();
    }
    // The asset under key, whatever its type.
    static AsyncOperationHandle<> LoadAssetAsync(std::string_view key) {
        return Load(key, Detail::AssetRequest::Of<void>());
    }

    // Every asset of type T that a key or label locates, in catalog order; it
    // fails (with the first error) when one of them fails, and with
    // InvalidKeyException when there is none. Releasing it releases each.
    template <class T>
    static AsyncOperationHandle<std::vector<AssetResult<T>>> LoadAssetsAsync(std::string_view keyOrLabel) {
        return LoadGroup(keyOrLabel, Detail::AssetRequest::Of<T>(),
                         [](const std::vector<AsyncOperationHandle<>>& loads) {
                             std::vector<AssetResult<T>> results;
                             results.reserve(loads.size());
                             for (const auto& load : loads) results.push_back(load.Result().template As<T>());
                             return AssetValue::Value(std::move(results));
                         })
            .template Convert<std::vector<AssetResult<T>>>();
    }

    // The locations of a key or label (of any type when none is given). Done at
    // once; an unknown key gives an empty list.
    static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
        std::string_view keyOrLabel, std::optional<std::type_index> type = std::nullopt);
    template <class T>
    static AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
        std::string_view keyOrLabel) {
        return LoadResourceLocationsAsync(keyOrLabel, std::type_index(typeid(T)));
    }
    // The catalog, as the one locator.
    static std::vector<const IResourceLocator*> ResourceLocators();

    // Takes one reference from the handle's operation; at zero it is released.
    // Throws InvalidOperationException for an invalid handle.
    static void Release(const AsyncOperationHandle<>& handle);

    // ---- scenes

    // Loads the scene of key (named after the key). With activation off the
    // handle completes once the scene is built; its SceneInstance then
    // activates it. Loads run in request order; priority does not change it.
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(std::string_view key,
                                                              LoadSceneMode mode = LoadSceneMode::Single,
                                                              bool activateOnLoad = true, int priority = 100);
    // Unloads the scene of a scene load (waiting for the load when it is still
    // running); the load handle is released when the unload is done, unless
    // autoReleaseHandle is false. Throws InvalidOperationException for an invalid handle.
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(
        const AsyncOperationHandle<SceneInstance>& handle, bool autoReleaseHandle = true);

    // ---- instances

    // A clone of the prefab template of key at a world position and rotation
    // under parent (at the root of the active scene when none), on a later
    // frame. Releasing the handle destroys the instance and releases the
    // template. With trackHandle, ReleaseInstance(instance) does that too.
    static AsyncOperationHandle<GameObject> InstantiateAsync(std::string_view key, Vector3 position,
                                                             Quaternion rotation, Transform* parent = nullptr,
                                                             bool trackHandle = true);
    // The same keeping the template's local pose under parent, or its pose as a
    // world pose when instantiateInWorldSpace.
    static AsyncOperationHandle<GameObject> InstantiateAsync(std::string_view key,
                                                             Transform* parent = nullptr,
                                                             bool instantiateInWorldSpace = false,
                                                             bool trackHandle = true);
    // Destroys an instance made by a tracked InstantiateAsync and releases its
    // handle; false (nothing done) for any other object.
    static bool ReleaseInstance(GameObject* instance);

    // ---- dependencies

    // Everything is local: the handle is done at once, succeeded when the keys
    // locate something (by the merge mode), failed with InvalidKeyException
    // otherwise. With autoReleaseHandle it comes back already released.
    static AsyncOperationHandle<> DownloadDependenciesAsync(std::string_view key,
                                                            bool autoReleaseHandle = false);
    static AsyncOperationHandle<> DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                            MergeMode mode = MergeMode::Intersection,
                                                            bool autoReleaseHandle = false);
    // A braced list of keys lands here (not in the string_view overload above).
    static AsyncOperationHandle<> DownloadDependenciesAsync(std::initializer_list<std::string> keys,
                                                            MergeMode mode = MergeMode::Intersection,
                                                            bool autoReleaseHandle = false) {
        return DownloadDependenciesAsync(std::vector<std::string>(keys), mode, autoReleaseHandle);
    }

    // ---- custom operations

    // Starts a new operation (its Execute runs now) and answers its handle,
    // holding the operation's first reference.
    template <class T>
    static AsyncOperationHandle<T> StartOperation(std::shared_ptr<AsyncOperationBase<T>> operation) {
        return Start(std::move(operation)).template Convert<T>();
    }
    // An operation done at once: succeeded with the result, or failed with the error text.
    template <class T>
    static AsyncOperationHandle<T> CreateCompletedOperation(AssetResult<T> result,
                                                            std::string errorMessage = {}) {
        return Completed(AssetValue::From<T>(std::move(result)), std::move(errorMessage))
            .template Convert<T>();
    }
    // Runs next when dependency has succeeded and completes with the handle
    // next answers; fails with the dependency's error. It holds a reference to
    // the dependency and to next's handle until it is released.
    template <class TOut, class TIn>
    static AsyncOperationHandle<TOut> CreateChainOperation(
        const AsyncOperationHandle<TIn>& dependency,
        std::function<AsyncOperationHandle<TOut>(const AsyncOperationHandle<TIn>&)> next) {
        return Chain(dependency,
                     [next = std::move(next)](const AsyncOperationHandle<>& done) -> AsyncOperationHandle<> {
                         return next(done.template Convert<TIn>());
                     })
            .template Convert<TOut>();
    }

    // ---- state

    // Operations waiting for a later frame.
    static std::size_t PendingCount();
    // Drops every operation, cache and tracked instance without running
    // callbacks or unload hooks (the scene objects are freed by SceneManager's
    // reset). The frame system stays registered.
    static void ResetForTests();

private:
    using GroupResult = std::function<AssetValue(const std::vector<AsyncOperationHandle<>>&)>;

    static AsyncOperationHandle<> Load(std::string_view key, const Detail::AssetRequest& request);
    static AsyncOperationHandle<> LoadGroup(std::string_view keyOrLabel, const Detail::AssetRequest& request,
                                            GroupResult makeResult);
    static AsyncOperationHandle<> Start(std::shared_ptr<AsyncOperation> operation);
    static AsyncOperationHandle<> Completed(AssetValue value, std::string errorMessage);
    static AsyncOperationHandle<> Chain(
        const AsyncOperationHandle<>& dependency,
        std::function<AsyncOperationHandle<>(const AsyncOperationHandle<>&)> next);
};

}  // namespace Engine::Assets
