/*
 * Forwards the static scene calls to the one scene runtime, which holds the builders, the loaded
 * scenes, the queued operations and the callback lists. Loads and unloads just join the runtime's
 * queue here, and its asset-completions step carries them out on a later frame. Whichever call
 * comes first creates the runtime.
 */
#include "engine/Scene/SceneManager.hpp"

#include "engine/Scene/SceneRuntime.hpp"

namespace Engine {
namespace {

Detail::SceneRuntime& Runtime() {
    return Detail::SceneRuntime::Get();
}

}  // namespace

void SceneManager::Initialize() {
    // Fetching the runtime is enough: the first fetch creates it and registers its frame systems.
    Runtime();
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    Runtime().RegisterScene(std::move(name), std::move(builder));
}

bool SceneManager::IsSceneRegistered(std::string_view name) {
    return Runtime().IsSceneRegistered(name);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Runtime().LoadSceneAsync(name, mode);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view builderName, LoadSceneMode mode,
                                                             std::string sceneName) {
    return Runtime().LoadSceneAsync(builderName, mode, std::move(sceneName));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    Detail::SceneData* data = scene.Data();
    // The shared pointer keeps the scene's record alive while the unload waits in the queue. An
    // invalid handle gives a null target.
    return Runtime().UnloadSceneAsync(data ? data->shared_from_this() : nullptr, scene.Name());
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // With a null target the name is looked up when the unload runs, so it can also find a scene
    // whose load is queued ahead of it.
    return Runtime().UnloadSceneAsync(nullptr, name);
}

Scene SceneManager::CreateScene(std::string name) {
    return Runtime().CreateScene(std::move(name));
}

Scene SceneManager::GetActiveScene() {
    return Runtime().ActiveScene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    return Runtime().SetActiveScene(scene);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    return Runtime().SceneByName(name);
}

int SceneManager::SceneCount() {
    return static_cast<int>(Runtime().LoadedScenes().size());
}

Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = Runtime().LoadedScenes();
    // Tested before the cast below, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(loaded.size()))
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the scene count.");
    return Scene(loaded[static_cast<std::size_t>(index)]);
}

SceneManager::CallbackId SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback) {
    return Runtime().SceneLoaded().Add(std::move(callback));
}

void SceneManager::RemoveSceneLoaded(CallbackId id) {
    Runtime().SceneLoaded().Remove(id);
}

SceneManager::CallbackId SceneManager::AddSceneUnloaded(std::function<void(Scene)> callback) {
    return Runtime().SceneUnloaded().Add(std::move(callback));
}

void SceneManager::RemoveSceneUnloaded(CallbackId id) {
    Runtime().SceneUnloaded().Remove(id);
}

void SceneManager::ResetForTests() {
    Runtime().Reset();
}

}  // namespace Engine
