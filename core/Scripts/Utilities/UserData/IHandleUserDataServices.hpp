#pragma once
// The user-data store: one shared record object per record type, stored as
// JSON text in the key-value settings store. Once loaded, a record is the live
// object its controller changes in place; saving writes that object.
//
//   auto settings = co_await store.Load<SoundSetting>();
//   settings->MusicValue->SetValue(0.5f);
//   co_await store.SaveAll();
//
// All operations return awaitable tasks; main thread only.
#include <memory>
#include <vector>

#include "core/Scripts/Models/ILocalData.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Tarnwell::Scripts::Utilities {

class IHandleUserDataServices {
public:
    using RecordPtr = std::shared_ptr<Models::ILocalData>;

    virtual ~IHandleUserDataServices() = default;

    // Registers `data` as the record of `type` if none is cached yet; with
    // `force`, writes it at once.
    virtual Engine::Async::Task<> Save(Engine::Reflection::TypeId type, RecordPtr data,
                                       bool force = false) = 0;
    // The records of all the types in one batch, in the order of the types.
    virtual Engine::Async::Task<std::vector<RecordPtr>> Load(
        std::vector<Engine::Reflection::TypeId> types) = 0;
    // Writes every cached record in one batch.
    virtual Engine::Async::Task<> SaveAll() = 0;

    template <class T>
    Engine::Async::Task<> Save(std::shared_ptr<T> data, bool force = false) {
        static_assert(std::is_base_of_v<Models::ILocalData, T>, "a record implements ILocalData");
        return Save(Engine::Reflection::TypeIdOf<T>(),
                    std::static_pointer_cast<Models::ILocalData>(std::move(data)), force);
    }

    // Load of the single type T.
    template <class T>
    Engine::Async::Task<std::shared_ptr<T>> Load() {
        static_assert(std::is_base_of_v<Models::ILocalData, T>, "a record implements ILocalData");
        std::vector<Engine::Reflection::TypeId> types;  // not a braced list: g++ 12 miscompiles it here
        types.push_back(Engine::Reflection::TypeIdOf<T>());
        std::vector<RecordPtr> records = co_await Load(std::move(types));
        co_return std::dynamic_pointer_cast<T>(records.front());
    }
};

}  // namespace Tarnwell::Scripts::Utilities
