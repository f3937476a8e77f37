/*
 * Runs scene loads and unloads, and tells listeners on the signal bus when a load starts and ends.
 * Both single-scene paths set the shared CurrentSceneName, await their load, keep any exception
 * and leave the ending to EndSingleSceneLoad. The multi-scene path does its own ending, since it
 * releases the old scene's assets before its loads are awaited.
 */
#include "core/Scripts/UIModule/SceneDirector.hpp"

#include <exception>
#include <utility>

#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Async/CompletionSource.hpp"
#include "engine/Async/WhenAll.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Scene/SceneOperation.hpp"

namespace Tarnwell::Scripts::UIModule {

namespace {

// The engine's scene operation as a task; a refused operation faults it.
Engine::Async::Task<> AwaitSceneOperation(const std::shared_ptr<Engine::SceneOperation>& operation,
                                          std::string sceneName) {
    // The callback may run after this function has returned, so it holds its own copies of done
    // and sceneName. The operation must not be null.
    Engine::Async::CompletionSource<> done;
    operation->OnCompleted([done, sceneName](Engine::SceneOperation& op) mutable {
        if (op.Succeeded())
            done.TrySetResult();
        else
            done.TrySetException(Engine::InvalidOperationException("Scene '" + sceneName + "' could not be loaded."));
    });
    return done.GetTask();
}

}  // namespace

// Both references are kept, so the bus and the asset library must outlive the director.
SceneDirector::SceneDirector(Engine::DI::SignalBus& bus, AssetLibrary::IGameAssets& gameAssets)
    : GameAssets(gameAssets), signalBus_(bus) {}

Engine::Async::Task<Engine::Assets::SceneInstance> SceneDirector::LoadSingleSceneAsync(std::string sceneName,
                                                                                       Engine::LoadSceneMode loadMode,
                                                                                       bool activeOnLoad) {
    return LoadSingleSceneByAssetKeyAsync(std::move(sceneName), loadMode, activeOnLoad);
}

Engine::Async::Task<Engine::Assets::SceneInstance> SceneDirector::LoadSingleSceneByAssetKeyAsync(
    std::string sceneName, Engine::LoadSceneMode loadMode, bool activeOnLoad) {
    // Sent before CurrentSceneName changes, so synchronous listeners still read the name of the
    // scene being left.
    signalBus_.Fire(StartLoadingNewSceneSignal{});
    // Must be copied before the next line overwrites it. Going from "A" to "B", lastScene holds
    // "A" while the name already reads "B"; a failed load puts "A" back.
    const std::string lastScene = CurrentSceneName;
    CurrentSceneName = sceneName;
    Engine::Assets::SceneInstance scene;
    std::exception_ptr error;
    try {
        scene = co_await GameAssets.LoadSceneAsync(sceneName, loadMode, activeOnLoad);
    } catch (...) {
        error = std::current_exception();
    }
    // Rethrows a kept error, so the return below is reached only after a successful load.
    EndSingleSceneLoad(lastScene, error);
    co_return scene;
}

Engine::Async::Task<> SceneDirector::LoadSingleSceneBySceneManagerAsync(std::string sceneName) {
    signalBus_.Fire(StartLoadingNewSceneSignal{});
    const std::string lastScene = CurrentSceneName;
    CurrentSceneName = sceneName;
    std::exception_ptr error;
    try {
        co_await AwaitSceneOperation(Engine::SceneManager::LoadSceneAsync(sceneName), sceneName);
    } catch (...) {
        error = std::current_exception();
    }
    EndSingleSceneLoad(lastScene, error);
}

void SceneDirector::EndSingleSceneLoad(const std::string& lastScene, const std::exception_ptr& error) {
    if (error) {
        // Still in the scene that was left: nothing of it is released.
        CurrentSceneName = lastScene;
        // The name is restored before this signal, so listeners read the scene that is still
        // current. The rethrow comes last because nothing after it would run.
        signalBus_.Fire(FinishLoadingNewSceneSignal{});
        std::rethrow_exception(error);
    }
    // Not awaited: the finish signal below does not wait for this unload to end.
    Engine::Assets::Resources::UnloadUnusedAssets().Forget();
    GameAssets.UnloadUnusedAssets(lastScene);
    signalBus_.Fire(FinishLoadingNewSceneSignal{});
}

Engine::Async::Task<> SceneDirector::LoadMultipleSceneAsync(std::string activesScene,
                                                            std::vector<std::string> sceneNames) {
    signalBus_.Fire(StartLoadingNewSceneSignal{});
    const std::string lastScene = CurrentSceneName;
    CurrentSceneName = activesScene;
    std::vector<Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance>> handles;
    std::vector<Engine::Async::Task<>> tasks;
    // With three names, the first loads as Single and replaces what is open, and the other two are
    // added to it.
    for (std::size_t i = 0; i < sceneNames.size(); ++i) {
        auto handle = GameAssets.LoadSceneAsync(
            sceneNames[i], i == 0 ? Engine::LoadSceneMode::Single : Engine::LoadSceneMode::Additive, true);
        handles.push_back(handle);
        // The handle is passed as a parameter, not captured: a coroutine keeps its parameters in
        // its own frame, while captures would die with this temporary lambda.
        tasks.push_back([](Engine::Assets::AsyncOperationHandle<Engine::Assets::SceneInstance> h)
                            -> Engine::Async::Task<> { co_await h; }(handle));
    }
    // Joins the loads in one list, so WhenAll waits for this too; with no scene names it is the
    // only task.
    tasks.push_back(Engine::Assets::Resources::UnloadUnusedAssets());
    GameAssets.UnloadUnusedAssets(lastScene);
    std::exception_ptr error;
    try {
        co_await Engine::Async::WhenAll(tasks);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // The old scene's assets are gone already; the loading state still ends,
        // so nothing waiting for the finish hangs.
        signalBus_.Fire(FinishLoadingNewSceneSignal{});
        std::rethrow_exception(error);
    }
    Engine::Scene active = Engine::SceneManager::GetSceneByName(activesScene);
    // A name that matches no loaded scene gives an invalid Scene, and the active scene is then
    // left as it is.
    if (active.IsValid()) Engine::SceneManager::SetActiveScene(active);
    signalBus_.Fire(FinishLoadingNewSceneSignal{});
}

Engine::Async::Task<> SceneDirector::UnloadSceneAsync(std::string sceneName) {
    auto handle = GameAssets.UnloadSceneAsync(sceneName);
    // An invalid handle has nothing to wait for, but the assets tracked under the name are
    // released all the same. No loading signal is sent and CurrentSceneName does not change.
    if (handle.IsValid()) co_await handle;
    GameAssets.UnloadUnusedAssets(sceneName);
}

}  // namespace Tarnwell::Scripts::UIModule
