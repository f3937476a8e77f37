/*
 * Loads a label's assets in one coroutine: it resolves the label to locations, starts every load
 * without waiting in between, enters them under their GUID keys, waits for each, then moves those
 * keys from the loading table to the loaded one. The internal id joins a location to the locators'
 * keys in both passes. An exception from any of these steps is stored and dealt with after the try
 * block, where the operation undoes its loading entries and completes as failed.
 */
#include "core/Scripts/AssetLibrary/LoadAssetsByLabelOperation.hpp"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Async/CompletionSource.hpp"
#include "engine/Core/Guid.hpp"

namespace Tarnwell::Scripts::AssetLibrary {

using Engine::Assets::AssetSystem;
using Engine::Assets::AsyncOperationHandle;
using Engine::Assets::AsyncOperationStatus;
using Engine::Assets::ResourceLocation;

namespace {

// Set when the handle's operation finishes (true) or, if it is released first
// and drops its callbacks, when the callback holding this is destroyed (false).
struct FinishWatch {
    Engine::Async::CompletionSource<bool> Source;
    ~FinishWatch() { Source.TrySetResult(false); }
};

Engine::Async::Task<bool> WhenFinished(const AsyncOperationHandle<>& handle) {
    if (!handle.IsValid()) return Engine::Async::FromResult(false);
    if (handle.IsDone()) return Engine::Async::FromResult(true);
    auto watch = std::make_shared<FinishWatch>();
    Engine::Async::Task<bool> finished = watch->Source.GetTask();
    // Once this function returns, the callback is what keeps the watch alive, so dropping it unrun
    // wakes the waiter with false. After a true result the destructor's attempt changes nothing.
    handle.OnCompleted([watch](const AsyncOperationHandle<>&) { watch->Source.TrySetResult(true); });
    return finished;
}

// Every key of every locator that parses as a GUID and locates exactly one
// asset, with that asset's internal id, in the locators' order.
void ForEachGuidKey(const std::function<void(const std::string& key, const std::string& internalId)>& visit) {
    for (const Engine::Assets::IResourceLocator* locator : AssetSystem::ResourceLocators()) {
        for (const std::string& key : locator->Keys()) {
            if (!Engine::Guid::TryParse(key)) continue;
            std::vector<ResourceLocation> locations;
            // A key that locates two assets is skipped, since a table holds one handle per key.
            if (!locator->Locate(key, std::nullopt, locations) || locations.size() != 1) continue;
            visit(key, locations.front().InternalId);
        }
    }
}

}  // namespace

LoadAssetsByLabelOperation::LoadAssetsByLabelOperation(std::string label,
                                                       std::shared_ptr<HandleTable> loadedDictionary,
                                                       std::shared_ptr<HandleTable> loadingDictionary)
    : AsyncOperationBase("LoadAssetsByLabel '" + label + "'"),
      label_(std::move(label)),
      loadedDictionary_(loadedDictionary ? std::move(loadedDictionary) : std::make_shared<HandleTable>()),
      loadingDictionary_(loadingDictionary ? std::move(loadingDictionary) : std::make_shared<HandleTable>()) {
}

void LoadAssetsByLabelOperation::Execute() {
    // The argument lives in the coroutine frame across its suspensions, so this object must
    // already be owned by a shared_ptr.
    DoTask(shared_from_this()).Forget();
}

Engine::Async::Task<> LoadAssetsByLabelOperation::DoTask(
    std::shared_ptr<Engine::Assets::AsyncOperation> keepAlive) {
    (void)keepAlive;  // the operation lives until this routine ends
    LabelLoadResult handles;
    std::vector<std::string> entered;  // keys this load put into the loading table
    std::exception_ptr failure;
    try {
        const std::vector<ResourceLocation> locations =
            co_await AssetSystem::LoadResourceLocationsAsync(label_);

        auto started = std::make_shared<HandleTable>();
        auto finished = std::make_shared<HandleTable>();
        for (const ResourceLocation& location : locations) {
            AsyncOperationHandle<> handle = AssetSystem::LoadAssetAsync(location.PrimaryKey);
            handles.push_back(handle);
            // Two locations with the same internal id start two loads: both are in the result, but
            // GUID keys get only the first here.
            started->TryAdd(location.InternalId, handle);
            handle.OnCompleted([finished, id = location.InternalId](AsyncOperationHandle<> done) {
                finished->TryAdd(id, std::move(done));
            });
        }

        ForEachGuidKey([&](const std::string& key, const std::string& internalId) {
            const auto* handle = started->Find(internalId);
            // A key that is already loading keeps its handle and stays out of `entered`, so the
            // failure cleanup does not touch it.
            if (handle == nullptr || loadingDictionary_->ContainsKey(key)) return;
            loadingDictionary_->Add(key, *handle);
            entered.push_back(key);
        });

        for (const AsyncOperationHandle<>& handle : handles) {
            // The loads are already running, so the order of waiting only decides which error is
            // reported: if load 1 fails while load 2 is pending, the loop ends and load 2 is
            // released below without being awaited.
            if (!co_await WhenFinished(handle)) continue;
            if (handle.Status() == AsyncOperationStatus::Failed) std::rethrow_exception(handle.Error());
        }

        ForEachGuidKey([&](const std::string& key, const std::string& internalId) {
            const auto* handle = finished->Find(internalId);
            if (handle == nullptr) return;
            // During the waits the key may have been released and requested anew, so the entry is
            // removed only while it still holds this load.
            if (const auto* loading = loadingDictionary_->Find(key);
                loading != nullptr && *loading == *handle)
                loadingDictionary_->Remove(key);
            loadedDictionary_->TryAdd(key, *handle);
        });
    } catch (...) {
        failure = std::current_exception();
    }

    if (failure) {
        for (const std::string& key : entered) {
            const auto* loading = loadingDictionary_->Find(key);
            if (loading == nullptr) continue;
            // Having entered the key is not enough: another request's handle may sit there by now,
            // and that one must stay.
            for (const auto& handle : handles) {
                if (*loading == handle) {
                    loadingDictionary_->Remove(key);
                    break;
                }
            }
        }
        for (const auto& handle : handles)
            if (handle.IsValid()) AssetSystem::Release(handle);
        Complete({}, false, failure);
        co_return;
    }
    Complete(std::move(handles), true, std::string());
}

}  // namespace Tarnwell::Scripts::AssetLibrary
