/*
 * Turns the public asset calls into operations and hands them to the runtime. A load resolves its
 * key to a catalog entry, checks the entry against the request, then joins the cached operation
 * for that address or launches a new one. A key that cannot be served gives a handle that fails in
 * a later frame, whereas misuse such as an invalid handle or a null argument throws at once. Typed
 * results are untyped handles converted at the end.
 */
#include "engine/Assets/AssetSystem.hpp"

#include <algorithm>

#include "engine/Assets/AssetOperations.hpp"
#include "engine/Assets/AssetRuntime.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Assets {
namespace {

Detail::AssetRuntime& Runtime() {
    return Detail::AssetRuntime::Get();
}

// The operation is started before the handle exists, so the handle returned may already be done.
AsyncOperationHandle<> Launch(std::shared_ptr<AsyncOperation> operation) {
    Runtime().Launch(operation);
    return AsyncOperationHandle<>(std::move(operation));
}

// Reports the error through the handle rather than by throwing, which leaves the caller time to
// attach callbacks before the failure arrives.
AsyncOperationHandle<> FailLater(std::exception_ptr error, std::string debugName) {
    return Launch(std::make_shared<Detail::DeferredFailure>(std::move(error), std::move(debugName)));
}

AsyncOperationHandle<> InvalidKeyLater(std::string_view key, const std::string& typeName,
                                       std::string debugName) {
    return FailLater(std::make_exception_ptr(InvalidKeyException(key, typeName)), std::move(debugName));
}

AsyncOperationHandle<> CompletedNow(AssetValue value, bool success, std::exception_ptr error,
                                    std::string debugName) {
    return Launch(std::make_shared<Detail::CompletedOperation>(std::move(value), success, std::move(error),
                                                               std::move(debugName)));
}

// The entry a load of key resolves to: its address or alias, else the first
// entry carrying key as a label.
std::shared_ptr<const AssetEntry> Resolve(std::string_view key) {
    if (auto entry = AssetCatalog::Find(key)) return entry;
    for (const auto& location : AssetCatalog::Locate(key))
        if (auto entry = AssetCatalog::Find(location.InternalId)) return entry;
    return nullptr;
}

std::string LoadName(std::string_view key, const std::string& typeName) {
    return "Load '" + std::string(key) + "' (" + typeName + ")";
}

// The load of one entry, shared while it is loading or loaded.
AsyncOperationHandle<> LoadEntry(const std::shared_ptr<const AssetEntry>& entry,
                                 const std::string& debugName) {
    // The cache is keyed by the entry's address, so loads through an address, an alias or a label
    // share one operation. Each of them adds a reference here and so owes one Release. A new
    // operation needs no Acquire, since it begins with the reference of its first handle.
    if (auto cached = Runtime().Cached(entry->Address)) {
        Detail::OperationAccess::Acquire(*cached);
        // The shared operation keeps the debug name of the request that created it; this call's
        // debugName is dropped.
        return AsyncOperationHandle<>(cached);
    }
    auto operation = std::make_shared<Detail::LoadOperation>(entry, debugName);
    // Cached before it is launched, so a request for the same entry made while it starts joins it
    // instead of loading twice.
    Runtime().Cache(entry->Address, operation);
    return Launch(operation);
}

// Combines the locations of several keys. If A gives {1, 2} and B gives {2, 3}, None and UseFirst
// return {1, 2}, Union returns {1, 2, 3} and Intersection returns {2}. No keys give an empty list.
std::vector<ResourceLocation> Merge(const std::vector<std::string>& keys, MergeMode mode) {
    std::vector<ResourceLocation> merged;
    bool first = true;
    for (const std::string& key : keys) {
        std::vector<ResourceLocation> found = AssetCatalog::Locate(key);
        switch (mode) {
            case MergeMode::None:
            case MergeMode::UseFirst:
                // Keys that find nothing are passed over, so the answer comes from the first key
                // with a result, not strictly from the first key.
                if (!found.empty()) return found;
                break;
            case MergeMode::Union:
                // The linear search drops duplicates and keeps first-seen order, which
                // ResourceLocation's equality is enough for.
                for (auto& location : found)
                    if (std::find(merged.begin(), merged.end(), location) == merged.end())
                        merged.push_back(location);
                break;
            case MergeMode::Intersection:
                // An empty merged list could mean "no key yet" or "nothing in common", so the flag
                // tells them apart. Once the intersection is empty, later keys cannot fill it
                // again.
                if (first) {
                    merged = std::move(found);
                } else {
                    std::erase_if(merged, [&found](const ResourceLocation& location) {
                        return std::find(found.begin(), found.end(), location) == found.end();
                    });
                }
                break;
        }
        first = false;
    }
    return merged;
}

}  // namespace

// The scene test comes first, so even a request for any type refuses a scene. A SceneObject
// request also takes entries marked as scene objects whose type differs from the one asked for.
bool Detail::AssetRequest::Accepts(const AssetEntry& entry) const {
    if (entry.IsScene) return false;  // scenes load through LoadSceneAsync
    if (Any || entry.Type == Type) return true;
    return SceneObject && entry.IsSceneObject;
}

AsyncOperationHandle<> AssetSystem::Load(std::string_view key, const Detail::AssetRequest& request) {
    const std::string debugName = LoadName(key, request.TypeName);
    auto entry = Resolve(key);
    // An unknown key and a key of the wrong type end in the same error, which names both the key
    // and the requested type.
    if (!entry || !request.Accepts(*entry)) return InvalidKeyLater(key, request.TypeName, debugName);
    return LoadEntry(entry, debugName);
}

// Loads every acceptable entry under the key and wraps the loads in one group. Entries of another
// type are skipped without an error: a label on two textures and a scene, asked for as textures,
// gives a group of two.
AsyncOperationHandle<> AssetSystem::LoadGroup(std::string_view keyOrLabel,
                                              const Detail::AssetRequest& request, GroupResult makeResult) {
    const std::string debugName = "LoadAssets '" + std::string(keyOrLabel) + "' (" + request.TypeName + ")";
    std::vector<AsyncOperationHandle<>> loads;
    for (const auto& location : AssetCatalog::Locate(keyOrLabel)) {
        auto entry = AssetCatalog::Find(location.InternalId);
        if (entry && request.Accepts(*entry))
            loads.push_back(LoadEntry(entry, LoadName(entry->Address, request.TypeName)));
    }
    // An empty group is never launched. A key that matches only unsuitable entries fails just like
    // one the catalog does not know.
    if (loads.empty()) return InvalidKeyLater(keyOrLabel, request.TypeName, debugName);
    return Launch(
        std::make_shared<Detail::GroupOperation>(std::move(loads), std::move(makeResult), debugName));
}

AsyncOperationHandle<std::vector<ResourceLocation>> AssetSystem::LoadResourceLocationsAsync(
    std::string_view keyOrLabel, std::optional<std::type_index> type) {
    // Finding no location is a success with an empty list, not an invalid key, so callers can use
    // this to probe for a key.
    return CompletedNow(AssetValue::Value(AssetCatalog::Locate(keyOrLabel, type)), true, nullptr,
                        "LoadResourceLocations '" + std::string(keyOrLabel) + "'")
        .Convert<std::vector<ResourceLocation>>();
}

std::vector<const IResourceLocator*> AssetSystem::ResourceLocators() {
    return {&AssetCatalog::Locator()};
}

void AssetSystem::Release(const AsyncOperationHandle<>& handle) {
    if (!handle.IsValid())
        throw InvalidOperationException("Attempting to release an invalid operation handle.");
    // Gives back one reference. Since loads of one entry share an operation, other holders may
    // keep it alive after this.
    Detail::OperationAccess::Release(*handle.Operation());
}

AsyncOperationHandle<SceneInstance> AssetSystem::LoadSceneAsync(std::string_view key, LoadSceneMode mode,
                                                                bool activateOnLoad, int priority) {
    (void)priority;  // every scene is local: loads run in request order
    auto entry = Resolve(key);
    // The reverse of AssetRequest::Accepts: only scenes pass here, and an ordinary asset's key is
    // reported as invalid.
    if (!entry || !entry->IsScene)
        return InvalidKeyLater(key, AssetTypes::NameOf<SceneInstance>(),
                               "LoadScene '" + std::string(key) + "'")
            .Convert<SceneInstance>();
    // Scene loads bypass the cache, so two calls with the same key make two independent
    // operations.
    return Launch(std::make_shared<Detail::SceneLoadOperation>(std::string(key), entry->SceneBuilderName,
                                                               mode, activateOnLoad))
        .Convert<SceneInstance>();
}

AsyncOperationHandle<SceneInstance> AssetSystem::UnloadSceneAsync(
    const AsyncOperationHandle<SceneInstance>& handle, bool autoReleaseHandle) {
    if (!handle.IsValid())
        throw InvalidOperationException("Attempting to unload the scene of an invalid handle.");
    return Launch(std::make_shared<Detail::SceneUnloadOperation>(handle, autoReleaseHandle))
        .Convert<SceneInstance>();
}

// Places the instance at an explicit position and rotation. InWorldSpace keeps its default of
// false, as only the other overload offers that choice.
AsyncOperationHandle<GameObject> AssetSystem::InstantiateAsync(std::string_view key, Vector3 position,
                                                               Quaternion rotation, Transform* parent,
                                                               bool trackHandle) {
    Detail::InstantiateOperation::Placement placement;
    placement.Position = position;
    placement.Rotation = rotation;
    placement.Parent = parent;
    // Taken from the pointer now, because the parent may be destroyed before the instance is made.
    placement.HasParent = parent != nullptr;
    return Launch(std::make_shared<Detail::InstantiateOperation>(std::string(key), std::move(placement),
                                                                 trackHandle))
        .Convert<GameObject>();
}

// Leaves Position empty, which tells the operation that no position was given rather than that the
// origin was chosen.
AsyncOperationHandle<GameObject> AssetSystem::InstantiateAsync(std::string_view key, Transform* parent,
                                                               bool instantiateInWorldSpace,
                                                               bool trackHandle) {
    Detail::InstantiateOperation::Placement placement;
    placement.Parent = parent;
    placement.HasParent = parent != nullptr;
    placement.InWorldSpace = instantiateInWorldSpace;
    return Launch(std::make_shared<Detail::InstantiateOperation>(std::string(key), std::move(placement),
                                                                 trackHandle))
        .Convert<GameObject>();
}

bool AssetSystem::ReleaseInstance(GameObject* instance) {
    // Taking the entry out of the tracking makes a second call for the same instance return false,
    // as does an instance that was never tracked.
    auto operation = Runtime().TakeTracked(instance);
    if (!operation) return false;
    // The caller may have released the operation through its handle already; releasing it again
    // would give back a reference twice.
    if (!operation->IsReleased()) Detail::OperationAccess::Release(*operation);
    return true;
}

AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(std::string_view key, bool autoReleaseHandle) {
    // With a single key, the intersection is just that key's locations, so the merge mode makes no
    // difference here.
    return DownloadDependenciesAsync(std::vector<std::string>{std::string(key)}, MergeMode::Intersection,
                                     autoReleaseHandle);
}

// Fetches nothing: it completes at once, successfully if the merged keys locate at least one
// entry. With Intersection, keys that are each known but share no location therefore fail.
AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                              MergeMode mode, bool autoReleaseHandle) {
    std::string joined;
    // The separator is added only once there is text before it, so "a" and "b" become "a, b" in
    // the debug name and the error.
    for (const std::string& key : keys) joined += (joined.empty() ? "" : ", ") + key;
    const bool found = !Merge(keys, mode).empty();
    auto handle = CompletedNow(
        {}, found, found ? nullptr : std::make_exception_ptr(InvalidKeyException(joined, "Object")),
        "DownloadDependencies '" + joined + "'");
    // The caller then gets a handle whose reference has been given back already, and must not
    // release it again.
    if (autoReleaseHandle) Release(handle);
    return handle;
}

AsyncOperationHandle<> AssetSystem::Start(std::shared_ptr<AsyncOperation> operation) {
    if (!operation) throw ArgumentNullException("operation");
    // Tested before Launch, so an operation refused here is neither recorded by the runtime a
    // second time nor executed again.
    if (Detail::OperationAccess::IsStarted(*operation))
        throw InvalidOperationException("The operation '" + operation->DebugName() +
                                        "' has already been started.");
    return Launch(std::move(operation));
}

AsyncOperationHandle<> AssetSystem::Completed(AssetValue value, std::string errorMessage) {
    // An empty message is what marks success; any text becomes an OperationException, and the
    // value is passed along in both cases.
    const bool success = errorMessage.empty();
    return CompletedNow(std::move(value), success,
                        success ? nullptr : std::make_exception_ptr(OperationException(errorMessage)),
                        "CompletedOperation");
}

// Both arguments are checked before anything is launched, so a bad call throws here instead of
// giving a failed handle.
AsyncOperationHandle<> AssetSystem::Chain(
    const AsyncOperationHandle<>& dependency,
    std::function<AsyncOperationHandle<>(const AsyncOperationHandle<>&)> next) {
    if (!dependency.IsValid())
        throw InvalidOperationException("Attempting to chain to an invalid operation handle.");
    if (!next) throw ArgumentNullException("next");
    return Launch(std::make_shared<Detail::ChainOperation>(dependency, std::move(next)));
}

std::size_t AssetSystem::PendingCount() {
    // Counts just the operations queued for a later frame. A group, for example, is not counted
    // itself, though its queued loads are.
    return Runtime().PendingCount();
}

void AssetSystem::ResetForTests() {
    Runtime().Reset();
}

}  // namespace Engine::Assets
