#pragma once
// Loads and unloads scenes through the asset library, announcing each load
// with StartLoadingNewSceneSignal before and FinishLoadingNewSceneSignal
// after, and releasing what the library tracked for the scene that was left.
//
//     co_await director.LoadSingleSceneAsync("1.MainScene");
//
// CurrentSceneName names the scene the system is in or is loading (empty
// before the first load); the presenters build their screen ids from it.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "engine/Assets/SceneInstance.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/SceneManager.hpp"

namespace Tarnwell::Scripts::UIModule {

class SceneDirector {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, AssetLibrary::IGameAssets&>;
    SceneDirector(Engine::DI::SignalBus& signalBus, AssetLibrary::IGameAssets& gameAssets);

    static inline std::string CurrentSceneName;

    Engine::Async::Task<Engine::Assets::SceneInstance> LoadSingleSceneAsync(
        std::string sceneName, Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Single,
        bool activeOnLoad = true);
    // A failed load puts the scene name back, releases nothing and still sends
    // FinishLoadingNewSceneSignal, so listeners of the start hear the end too;
    // the error then reaches the caller.
    Engine::Async::Task<Engine::Assets::SceneInstance> LoadSingleSceneByAssetKeyAsync(
        std::string sceneName, Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Single,
        bool activeOnLoad = true);
    Engine::Async::Task<> LoadSingleSceneBySceneManagerAsync(std::string sceneName);
    Engine::Async::Task<> LoadMultipleSceneAsync(std::string activesScene, std::vector<std::string> sceneNames);
    Engine::Async::Task<> UnloadSceneAsync(std::string sceneName);

    AssetLibrary::IGameAssets& GameAssets;

private:
    // The end of a single-scene load: on error the scene that was left stays
    // current and the error goes on; else what was left is released. Either
    // way the finish signal is sent.
    void EndSingleSceneLoad(const std::string& lastScene, const std::exception_ptr& error);

    Engine::DI::SignalBus& signalBus_;
};

}  // namespace Tarnwell::Scripts::UIModule
