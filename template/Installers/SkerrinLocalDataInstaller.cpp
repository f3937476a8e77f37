/*
 * Creates the record objects, decides which consumers may receive them, then binds the loader and
 * the controllers. The record loop knows the classes by registry id, not by C++ type, so creation,
 * casting and the owner lookup go through the container and its registry.
 */
#include "template/Installers/SkerrinLocalDataInstaller.hpp"

#include <memory>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/UserData/RecordOwner.hpp"
#include "template/UserData/UserDataManager.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void SkerrinLocalDataInstaller::InstallBindings() {
    using Engine::Reflection::TypeIdOf;
    using Tarnwell::Scripts::Models::ILocalData;
    Engine::DI::DiContainer& container = Container();
    // Resolved during installation, so the log service must be bound before this installer runs.
    const auto log = container.Resolve<Tarnwell::Scripts::Utilities::ILogService>();
    const Engine::Reflection::TypeRegistry& registry = container.Registry();

    for (const Engine::Reflection::TypeInfo* type : UserData::RecordOwner::RecordClasses(registry)) {
        std::shared_ptr<void> record = container.Instantiate(type->Id);
        // The pointer is type-erased, so the registry has to do the cast: a static_cast from void
        // straight to ILocalData would be wrong wherever that base does not start at the object's
        // own address.
        const auto* asRecord =
            static_cast<const ILocalData*>(registry.Cast(record.get(), type->Id, TypeIdOf<ILocalData>()));
        auto binding = container.Bind(type->Id);
        binding.FromInstance(record).AsCached();
        if (const auto* owner = UserData::RecordOwner::ControllerOf(registry, *asRecord)) {
            binding.WhenInjectedInto(owner->Id);
            continue;
        }
        if (dynamic_cast<const Models::ISkerrinLocalData*>(asRecord) != nullptr)
            log->Error("Waring, the local data " + type->Name +
                       " has no controller, consider to create new controller");
    }

    container.Bind<UserData::UserDataManager>().AsCached();
    Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindInterfacesAndSelfToAllTypeDriveFrom<
        Models::Controllers::ISkerrinControllerData>(container, false);
}

}  // namespace Velmora::Skerrin::Skerrin::Installers
