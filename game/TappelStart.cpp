/*
 * Brings the game from nothing to a queued loading scene. Start runs the steps in dependency
 * order: main thread, types, assets, toast view, project context, scene. The two registration
 * functions can also be called on their own, and both guard against repeating work.
 */
#include "game/TappelStart.hpp"

#include "core/CoreAssets.hpp"
#include "core/CoreTypes.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetSystem.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/DI/Context.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "game/Assets/GameAssets.hpp"
#include "game/Assets/GameScenes.hpp"
#include "game/Assets/GameScreenTemplates.hpp"
#include "game/Define/StringDefine.hpp"
#include "game/GameTypes.hpp"
#include "game/TappelProjectContext.hpp"
#include "services/ServicesModule.hpp"
#include "template/TemplateAssets.hpp"
#include "template/TemplateTypes.hpp"

namespace Velmora::Tappel::TappelStart {

void RegisterTypes() {
    // A function-local static is initialised once, even with several threads calling, so later
    // calls skip the whole block.
    static const bool registered = [] {
        Engine::Reflection::TypeRegistry& registry = Engine::Reflection::TypeRegistry::Default();
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        ::Core::RegisterTypes(registry);
        ::Skerrin::RegisterTypes(registry);
        Velmora::Tappel::RegisterTypes(registry);
        return true;
    }();
    (void)registered;
}

void RegisterAssets() {
    Tarnwell::Scripts::RegisterCoreAssets();
    // One key stands for the whole group: if the level object is in the catalog, both the game
    // assets and the screen templates are skipped.
    if (!Engine::Assets::AssetCatalog::Contains(StringDefine::ObjectLevel)) {
        RegisterGameAssets();
        GameScreenTemplates::Register();
    }
    // This stays outside the check above because it does its own test for an existing prefab.
    TappelProjectContext::RegisterResources();
    GameScenes::Register();
}

Engine::DI::ProjectContext* Start() {
    Engine::Async::Dispatcher::SetMainThread();
    RegisterTypes();
    RegisterAssets();
    ::Skerrin::RegisterTemplateAssets();
    // The toast view template the project context hands to the template.
    auto toast = Engine::Assets::AssetSystem::LoadAssetAsync<Engine::GameObject>(::Skerrin::ToastViewKey);
    // Blocks until the load ends, because the callback below needs the finished pointer.
    Engine::GameObject* toastView = toast.WaitForCompletion();
    Engine::DI::ProjectContext* project = Engine::DI::ProjectContext::Create([toastView](Engine::GameObject& object) {
        // The toast view is set as the component is added, so it is in place when InstallBindings
        // hands it on.
        object.AddComponent<TappelProjectContext>()->ToastController = toastView;
    });
    // Leaving here means the loading scene is never requested without a container.
    if (project == nullptr || project->Container() == nullptr) return nullptr;
    Engine::SceneManager::LoadSceneAsync(GameScenes::LoadingScene);
    return project;
}

}  // namespace Velmora::Tappel::TappelStart
