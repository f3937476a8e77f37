#pragma once
// The user-data store on the engine's key-value settings store: each pair is
// set in order, then the store is flushed to disk once. Every operation
// finishes inside the call.
#include "core/Scripts/Utilities/UserData/BaseHandleUserDataServices.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Storage/KeyValueStore.hpp"

namespace Engine::DI {
class DiContainer;
}

namespace Tarnwell::Scripts::Utilities {

class HandleLocalUserDataServices : public BaseHandleUserDataServices {
public:
    // Record names come from the container's class registry; the data goes to
    // the default key-value store (KeyValueStore::Default()).
    using Inject = Engine::DI::Deps<ILogService&, Engine::DI::DiContainer&>;
    HandleLocalUserDataServices(ILogService& logService, Engine::DI::DiContainer& container);
    // A given store; it must outlive this object.
    HandleLocalUserDataServices(ILogService& logService, const Engine::Reflection::TypeRegistry& registry,
                                Engine::Storage::KeyValueStore& store);

protected:
    Engine::Async::Task<> SaveJsons(JsonPairs pairs) override;
    Engine::Async::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override;

private:
    Engine::Storage::KeyValueStore& Store() const;

    Engine::Storage::KeyValueStore* store_ = nullptr;  // null: the default store of the moment
};

}  // namespace Tarnwell::Scripts::Utilities
