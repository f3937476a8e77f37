/*
 * Enters the engine's dependency injection types in the class registry through one ModuleBuilder,
 * which ties them to the module name Engine.
 */
#include "engine/EngineTypes.hpp"

#include "engine/DI/Context.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/DI/SignalBus.hpp"

namespace Engine {

void RegisterTypes(Reflection::TypeRegistry& registry) {
    Reflection::ModuleBuilder module(registry, EngineModuleName);
    module.Interface<DI::IInitializable>("IInitializable", "Engine.DI");
    module.Interface<DI::IDisposable>("IDisposable", "Engine.DI");
    module.Interface<DI::ITickable>("ITickable", "Engine.DI");
    module.Interface<DI::IMemoryPool>("IMemoryPool", "Engine.DI");
    module.Class<DI::SignalBus>("SignalBus", "Engine.DI");
    module.Class<DI::InstallerComponent>("InstallerComponent", "Engine.DI");
    // Context is entered as abstract, and ahead of ProjectContext and SceneContext, which both
    // name it as their base.
    module.Class<DI::Context>("Context", "Engine.DI").Abstract();
    module.Class<DI::ProjectContext>("ProjectContext", "Engine.DI").Base<DI::Context>();
    module.Class<DI::SceneContext>("SceneContext", "Engine.DI").Base<DI::Context>();
}

}  // namespace Engine
