/*
 * Moves persisted records into the objects the application already shares. LoadUserData asks the
 * store for all record classes at once, then for each answer finds the target through TargetOf,
 * copies the fields over and puts the target into the store's cache. Classes, ids and answers are
 * matched by index alone, so their order must stay the same throughout. The signal comes last,
 * once no check has thrown.
 */
#include "template/UserData/UserDataManager.hpp"

#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/Models/ILocalData.hpp"
#include "core/Scripts/Utilities/UserData/BaseHandleUserDataServices.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Core/Errors.hpp"
#include "template/UserData/RecordOwner.hpp"

namespace Velmora::Skerrin::Skerrin::UserData {

namespace {

using Engine::Reflection::TypeId;
using Engine::Reflection::TypeIdOf;
using Engine::Reflection::TypeInfo;
using Engine::Reflection::TypeRegistry;
using Tarnwell::Scripts::Models::ILocalData;
using Tarnwell::Scripts::Utilities::BaseHandleUserDataServices;
using RecordPtr = Tarnwell::Scripts::Utilities::IHandleUserDataServices::RecordPtr;

// The object the loaded record's values go to; points at the whole object of
// the record's class.
std::shared_ptr<void> TargetOf(Engine::DI::DiContainer& container, const TypeInfo& type,
                               const RecordPtr& loaded) {
    // Needs a non-null record, which LoadUserData checks before the call.
    if (const TypeInfo* owner = RecordOwner::ControllerOf(container.Registry(), *loaded)) {
        // The controller takes its record when it is made; making it first
        // means it exists after the load even when nothing needed it before.
        container.Resolve(owner->Id);
        return container.ResolveFor(type.Id, owner->Id);
    }
    return container.Resolve(type.Id);
}

}  // namespace

UserDataManager::UserDataManager(
    Engine::DI::DiContainer& container, Engine::DI::SignalBus& signalBus,
    Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices)
    : container_(container), signalBus_(signalBus), handleUserDataServices_(handleUserDataServices) {}

Engine::Async::Task<> UserDataManager::LoadUserData() {
    const TypeRegistry& registry = container_.Registry();
    std::vector<const TypeInfo*> recordTypes = RecordOwner::RecordClasses(registry);
    std::vector<TypeId> ids;
    ids.reserve(recordTypes.size());
    for (const TypeInfo* type : recordTypes) ids.push_back(type->Id);

    // The ids are moved away here, while recordTypes stays in the coroutine frame because the loop
    // still needs it after the wait. The manager and the services it refers to must outlive the
    // task.
    const std::vector<RecordPtr> loaded = co_await handleUserDataServices_.Load(std::move(ids));

    // Checked before the loop, so a store of another kind throws with no target changed.
    auto* store = dynamic_cast<BaseHandleUserDataServices*>(&handleUserDataServices_);
    if (store == nullptr)
        throw Engine::InvalidOperationException(
            "The user-data store keeps no record cache (it is no BaseHandleUserDataServices).");
    // loaded[i] is paired with recordTypes[i], so a shorter answer would be read past its end.
    if (loaded.size() != recordTypes.size())
        throw Engine::InvalidOperationException("The user-data store answered " +
                                                std::to_string(loaded.size()) + " records for " +
                                                std::to_string(recordTypes.size()) + " record classes.");

    for (std::size_t i = 0; i < recordTypes.size(); ++i) {
        const TypeInfo& type = *recordTypes[i];
        const std::string key = BaseHandleUserDataServices::KeyOf(type.Id, registry);
        const RecordPtr& record = loaded[i];
        if (record == nullptr)
            throw Engine::InvalidOperationException("Failed to load data " + key +
                                                    ": the store gave no record.");

        const std::shared_ptr<void> target = TargetOf(container_, type, record);
        if (target == nullptr)
            throw Engine::InvalidOperationException("No " + type.FullName + " is bound to receive " + key +
                                                    ".");
        // The copy is skipped when the store handed back the target itself. Whole-object addresses
        // are compared because a pointer to the ILocalData part can differ from the object's
        // start.
        if (target.get() != Engine::Reflection::MostDerivedAddress(record.get()))
            registry.CopyTo(Engine::Reflection::MostDerivedAddress(record.get()),
                            Engine::Reflection::DynamicTypeOf(*record), target.get(), type.Id,
                            TypeRegistry::ObservableCopy::KeepTargets);
        // The target is an untyped pointer to the whole object, so the registry first turns it
        // into one to the ILocalData part; the static cast from void is valid only after that.
        store->userDataCache.Set(key, std::static_pointer_cast<ILocalData>(
                                          registry.Cast(target, type.Id, TypeIdOf<ILocalData>())));
    }

    signalBus_.Fire(Tarnwell::Scripts::Utilities::UserDataLoadedSignal{});
}

}  // namespace Velmora::Skerrin::Skerrin::UserData
