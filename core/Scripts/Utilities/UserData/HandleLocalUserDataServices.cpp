/*
 * Supplies the storage half of the user-data store: the base class hands over keys and JSON texts,
 * and both overrides fetch the store through Store() once per batch and finish without awaiting
 * anything.
 */
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"

#include "engine/Core/Errors.hpp"
#include "engine/DI/DiContainer.hpp"

namespace Tarnwell::Scripts::Utilities {

// Leaves store_ null, so Store() looks up the default store again for each batch.
HandleLocalUserDataServices::HandleLocalUserDataServices(ILogService& log, Engine::DI::DiContainer& container)
    : BaseHandleUserDataServices(log, container.Registry()) {}

HandleLocalUserDataServices::HandleLocalUserDataServices(ILogService& log,
                                                         const Engine::Reflection::TypeRegistry& registry,
                                                         Engine::Storage::KeyValueStore& store)
    : BaseHandleUserDataServices(log, registry), store_(&store) {}

Engine::Storage::KeyValueStore& HandleLocalUserDataServices::Store() const {
    return store_ != nullptr ? *store_ : Engine::Storage::KeyValueStore::Default();
}

Engine::Async::Task<> HandleLocalUserDataServices::SaveJsons(JsonPairs pairs) {
    Engine::Storage::KeyValueStore& store = Store();
    for (const auto& [key, json] : pairs) store.SetString(key, json);
    // The store keeps unsaved changes in memory for its next save; a save that
    // did not reach the disk is not reported as done.
    if (!store.Save()) throw Engine::IOException("The user data could not be written to disk.");
    // Nothing is awaited, but this statement makes the function a coroutine, so the throw above
    // faults the task instead of leaving the call directly.
    co_return;
}

Engine::Async::Task<std::vector<std::string>> HandleLocalUserDataServices::LoadJsons(
    std::vector<std::string> keys) {
    Engine::Storage::KeyValueStore& store = Store();
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    // Pushes one text per key, found or not, so texts[i] belongs to keys[i].
    for (const std::string& key : keys) texts.push_back(store.GetString(key));
    co_return texts;
}

}  // namespace Tarnwell::Scripts::Utilities
