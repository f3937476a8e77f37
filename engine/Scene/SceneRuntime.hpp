#pragma once
// Internal to engine/Scene: the owner of every scene and game object, and the
// driver of the component lifecycle. Game code uses GameObject, Component,
// SceneManager and Application instead.
//
// Memory rule: a destroyed object's handles test false at once, but its memory
// is freed only when no engine callback is running (the outermost
// CallbackScope ends), so every walk over raw pointers stays valid while
// callbacks destroy objects around it.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/Scene/CallbackList.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Scene/SceneOperation.hpp"

namespace Engine::Detail {

enum class SceneKind { Regular, Persistent, Templates };

struct SceneData : std::enable_shared_from_this<SceneData> {
    int Handle = 0;
    std::string Name;
    SceneKind Kind = SceneKind::Regular;
    bool Loaded = false;     // listed among the loaded scenes
    bool Activated = false;  // its objects may be active in the hierarchy
    bool Built = false;      // activation and built hooks done
    std::vector<GameObject*> Roots;
    std::vector<std::function<void(Scene)>> BuiltHooks;
};

class SceneRuntime {
public:
    // Created once, on first use; registers the scene systems with the main loop.
    static SceneRuntime& Get();

    // Engine callbacks run inside a scope; see the memory rule above.
    class CallbackScope {
    public:
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

    // Objects
    GameObject* CreateGameObject(std::string name, Transform* parent);
    GameObject* CreateTemplate(std::string name);
    void AttachComponent(GameObject* gameObject, std::unique_ptr<Component> component,
                         Component::Cloner cloner);
    RectTransform* ReplaceWithRectTransform(GameObject* gameObject);
    Object* Instantiate(const Object* original, Transform* parent, const Vector3* position,
                        const Quaternion* rotation);

    // Activity
    void SetActive(GameObject* gameObject, bool active);
    void SetEnabled(Component* component, bool enabled);

    // Hierarchy
    void SetParent(Transform* transform, Transform* parent, bool worldPositionStays);
    int GetSiblingIndex(const Transform* transform) const;
    void SetSiblingIndex(Transform* transform, int index);
    void NotifyDimensionsChanged(GameObject* gameObject);

    // Destruction
    void RequestDestroy(Object* object);
    void DestroyNow(Object* object);
    void DontDestroyOnLoad(Object* object);

    // Lookups
    void VisitInChildren(const GameObject* root, bool includeInactive,
                         const std::function<bool(Component*)>& visit, bool& stopped) const;
    void VisitInLoadedScenes(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    // Scenes
    void RegisterScene(std::string name, SceneManager::SceneBuilder builder);
    bool IsSceneRegistered(std::string_view name) const;
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                                   std::string sceneName = {});
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::shared_ptr<SceneData> scene, std::string_view name);
    Scene CreateScene(std::string name);
    Scene ActiveScene() const;
    bool SetActiveScene(const Scene& scene);
    Scene SceneByName(std::string_view name) const;
    const std::vector<std::shared_ptr<SceneData>>& LoadedScenes() const { return loaded_; }
    CallbackList<Scene, LoadSceneMode>& SceneLoaded() { return sceneLoaded_; }
    CallbackList<Scene>& SceneUnloaded() { return sceneUnloaded_; }
    void AddBuiltHook(SceneData* scene, std::function<void(Scene)> hook);

    // To every enabled and active component, inside the call.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);

    // Frame systems
    void RunStartCalls();
    void RunUpdate();
    void RunLateUpdate();
    void RunSceneOperations();
    void RunDestruction();
    void RunGui();
    void RunQuitNotifications();

    void Reset();

    // For tests and benchmarks: components in the per-frame list.
    std::size_t LiveCount() const { return lists_[Component::AllLive].Count(); }

private:
    SceneRuntime();

    struct PendingOperation {
        std::shared_ptr<SceneOperation> Operation;
        bool IsLoad = true;
        std::string Name;
        LoadSceneMode Mode = LoadSceneMode::Single;
        SceneManager::SceneBuilder Builder;
        std::shared_ptr<SceneData> Target;
        std::int64_t RequestFrame = 0;
        bool Built = false;
        bool Refused = false;
    };

    // While a scene is built or activated, new objects land in it.
    class CreationOverride {
    public:
        CreationOverride(SceneRuntime& runtime, SceneData* scene);
        ~CreationOverride();

    private:
        SceneRuntime& runtime_;
        SceneData* previous_;
    };

    template <class F>
    static void Call(Component* component, F&& call) {
        try {
            call();
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), component->Name());
        }
    }
    // One per-frame list of components. A removal leaves a hole that walks
    // skip; the list is compacted once holes are at least half of it, so
    // adding and removing one component cost the same however long the list
    // is, walks pass at most as many holes as entries, and the survivors keep
    // their order.
    class ComponentList {
    public:
        explicit ComponentList(Component::FrameList list = Component::AllLive) : list_(list) {}
        void Add(Component* component) {
            component->listSlots_[list_] = static_cast<int>(items_.size());
            items_.push_back(component);
        }
        void Remove(Component* component) {
            int& slot = component->listSlots_[list_];
            if (slot < 0) return;
            items_[static_cast<std::size_t>(slot)] = nullptr;
            slot = -1;
            ++holes_;
        }
        void CompactIfSparse() {
            if (holes_ > 0 && holes_ * 2 >= items_.size()) Compact();
        }
        void Clear() {
            items_.clear();
            holes_ = 0;
        }
        std::size_t Size() const { return items_.size(); }
        std::size_t Count() const { return items_.size() - holes_; }
        Component* operator[](std::size_t i) const { return items_[i]; }

    private:
        void Compact();

        std::vector<Component*> items_;
        std::size_t holes_ = 0;
        Component::FrameList list_;
    };

    template <class F>
    void WalkStarted(Component::FrameList list, F&& call);

    std::shared_ptr<SceneData> NewScene(std::string name, SceneKind kind);
    SceneData* CreationScene();
    GameObject* NewGameObject(std::string name, SceneData* scene, std::unique_ptr<Transform> transform);
    GameObject* CloneTree(const GameObject* source, SceneData* scene,
                          std::unordered_map<const Object*, Object*>& map, std::vector<GameObject*>& created);
    void FreeUnlinked(const std::vector<GameObject*>& objects);

    bool ShouldBeActive(const GameObject* gameObject) const;
    void RefreshActive(GameObject* gameObject);
    void Enable(Component* component);
    void Disable(Component* component, DisableCause cause);
    // Disable callbacks (with the cause) or, for null, destroy callbacks (then all are dropped).
    void RunLifetimeCallbacks(Component* component, const DisableCause* disabled);
    void Broadcast(const std::function<void(Component*)>& call);
    void NotifyChildrenChanged(Transform* parent);

    void Link(GameObject* gameObject, Transform* parent, SceneData* scene);
    void Unlink(GameObject* gameObject);
    static void SetSceneRecursive(GameObject* gameObject, SceneData* scene);
    static void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);

    void DestroyGameObject(GameObject* gameObject);
    void DestroyComponent(Component* component);
    void RunDestroyHooks(Component* component);
    static void MarkDestroyed(Object* object);

    void BuildScene(PendingOperation& operation);
    void ActivateLoadedScene(PendingOperation& operation);
    void ActivateScene(SceneData* scene);
    void UnloadNow(const std::shared_ptr<SceneData>& scene);
    void RunUnload(PendingOperation& operation);

    void EndOutermostScope();

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> store_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    ComponentList lists_[Component::FrameListCount] = {
        ComponentList(Component::AllLive), ComponentList(Component::UpdateList),
        ComponentList(Component::LateUpdateList), ComponentList(Component::GuiList)};
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    int scopeDepth_ = 0;

    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders_;
    std::vector<std::shared_ptr<SceneData>> loaded_;
    std::shared_ptr<SceneData> active_;
    std::shared_ptr<SceneData> persistent_;
    std::shared_ptr<SceneData> templates_;
    SceneData* creationOverride_ = nullptr;
    std::deque<PendingOperation> operations_;
    CallbackList<Scene, LoadSceneMode> sceneLoaded_;
    CallbackList<Scene> sceneUnloaded_;
    int nextSceneHandle_ = 1;
};

}  // namespace Engine::Detail
