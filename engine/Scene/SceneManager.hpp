#pragma once
// Scenes by name: builders registered by name, single and additive loads with
// or without activation, unloads, the active scene and the load callbacks.
//
// Building a scene runs its builder, which creates the scene's objects with
// GameObject::Create (they land in the scene being built) while the scene is
// not yet active, so no component receives a call. The scene is then
// activated: its objects receive awake and enable calls in hierarchy order;
// then its built hooks run (Scene::OnBuilt), then the scene-loaded callbacks,
// then the operation's completion callbacks. Start calls follow on a later
// frame. A single-mode load first unloads every other loaded scene; the
// persistent scene ("DontDestroyOnLoad") is never unloaded. Unloading destroys
// the scene's objects at once (disable and destroy hooks run).
//
// At start one empty scene, "Untitled", is loaded and active.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Scene/CallbackList.hpp"
#include "engine/Scene/SceneHandle.hpp"
#include "engine/Scene/SceneOperation.hpp"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene)>;
    using CallbackId = std::uint64_t;

    static constexpr const char* StartSceneName = "Untitled";
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    // Creates the scene runtime once: registers the scene systems with the
    // main player loop and opens the empty start scene. Every other call does
    // it too when needed.
    static void Initialize();

    // Registers a scene builder under name ("1.MainScene"). Throws
    // DuplicateKeyException when the name is taken.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsSceneRegistered(std::string_view name);

    // Starts loading. An unknown name logs an error and gives an operation that
    // completes unsuccessfully on a later frame.
    static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // The same with the builder registered under builderName, the new scene
    // being named sceneName (the asset catalog names a scene after its key).
    static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view builderName, LoadSceneMode mode,
                                                          std::string sceneName);
    // Unloads on a later frame. Unloading the last loaded scene is refused
    // (error logged, operation unsuccessful).
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    // A new empty scene, loaded and built at once (additive; the active scene stays).
    static Scene CreateScene(std::string name);

    static Scene GetActiveScene();
    // False (and nothing changes) when the scene is not loaded.
    static bool SetActiveScene(Scene scene);
    // The first loaded scene with that name; invalid when none.
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes in load order (the persistent scene not counted).
    static int SceneCount();
    static Scene GetSceneAt(int index);

    // Called after a scene was loaded and built.
    static CallbackId AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(CallbackId id);
    // Called after a scene was unloaded (its objects are destroyed by then).
    static CallbackId AddSceneUnloaded(std::function<void(Scene)> callback);
    static void RemoveSceneUnloaded(CallbackId id);

    // Back to the start state: every object freed without calls, scenes,
    // builders, callbacks and pending operations dropped, the empty start scene
    // active. The registered frame systems stay.
    static void ResetForTests();
};

}  // namespace Engine
