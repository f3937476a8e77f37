/*
 * Owns the game objects and their components and drives their life: creation, activation, frame
 * calls, cloning, destruction and the queue of scene loads and unloads. Living objects sit in
 * store_. Activity spreads from a scene through parents to children in RefreshActive, which uses
 * Enable and Disable to keep the frame lists that the frame systems walk. Destroyed objects move
 * to graveyard_ and are freed when the outermost CallbackScope closes, so pointers held further up
 * the call stack stay usable while callbacks run.
 */
#include "engine/Scene/SceneRuntime.hpp"

#include "engine/Core/Snapshot.hpp"

#include <algorithm>
#include <utility>

#include "engine/Core/Errors.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Engine::Detail {
namespace {

// Removes the first match and keeps the order of the rest, since child and root lists carry the
// sibling order. A value that is not found changes nothing.
template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

template <class T>
int IndexOf(const std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The value ends up exactly at index, counted in the finished list. Moving A to 2 in A B C D
// erases it (B C D) and inserts it at 2, giving B C A D. The value must not be a reference into
// the list, because it is read again after the erase.
template <class T>
void MoveToIndex(std::vector<T>& list, const T& value, int index) {
    const int from = IndexOf(list, value);
    if (from < 0 || list.empty()) return;
    // An index beyond either end means the first or last place: in a list of four, 9 becomes 3 and
    // -2 becomes 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, value);
}

}  // namespace

// ---------------------------------------------------------------- set-up

SceneRuntime& SceneRuntime::Get() {
    // Never destroyed: components' destructors must not run after the engine's
    // other singletons have gone at exit.
    static SceneRuntime* runtime = [] {
        // The systems may hold this raw pointer because the runtime is not freed. They are
        // registered once, here, so Reset must leave them in place.
        auto* created = new SceneRuntime();
        PlayerLoop& loop = PlayerLoop::Main();
        loop.AddSystem(FramePhase::StartCalls, "Scene.StartCalls", [created] { created->RunStartCalls(); });
        loop.AddSystem(FramePhase::UpdateComponents, "Scene.Update", [created] { created->RunUpdate(); });
        loop.AddSystem(FramePhase::AssetCompletions, "Scene.Operations",
                       [created] { created->RunSceneOperations(); });
        loop.AddSystem(FramePhase::LateUpdate, "Scene.LateUpdate", [created] { created->RunLateUpdate(); });
        loop.AddSystem(FramePhase::Destruction, "Scene.Destruction",
                       [created] { created->RunDestruction(); });
        loop.AddSystem(FramePhase::Render, "Scene.OnGUI", [created] { created->RunGui(); });
        loop.AddShutdownStep(ShutdownStage::QuitNotifications, "Scene.ApplicationQuit",
                             [created] { created->RunQuitNotifications(); });
        return created;
    }();
    return *runtime;
}

SceneRuntime::SceneRuntime() {
    Reset();
}

// Makes the record only; the caller sets its flags and lists it. The handle counter is not rewound
// by Reset, so numbers from before a reset do not come back.
std::shared_ptr<SceneData> SceneRuntime::NewScene(std::string name, SceneKind kind) {
    auto scene = std::make_shared<SceneData>();
    scene->Handle = nextSceneHandle_++;
    scene->Name = std::move(name);
    scene->Kind = kind;
    return scene;
}

// The frame lists are emptied before the objects are freed, because they hold raw component
// pointers.
void SceneRuntime::Reset() {
    operations_.clear();
    pendingStart_.clear();
    pendingDestroy_.clear();
    for (ComponentList& list : lists_) list.Clear();
    {
        // Freed without calls; their handles test false from here on.
        auto store = std::move(store_);
        store_.clear();
        auto graveyard = std::move(graveyard_);
        graveyard_.clear();
        // Counted by hand, because CallbackScope goes through Get(), which is still initialising
        // its static when the constructor calls Reset. The raised depth also keeps destructors
        // from starting a freeing pass of their own.
        ++scopeDepth_;
        store.clear();
        graveyard.clear();
        --scopeDepth_;
    }
    builders_.clear();
    loaded_.clear();
    sceneLoaded_.Clear();
    sceneUnloaded_.Clear();
    creationOverride_ = nullptr;

    // Neither this scene nor the templates scene joins loaded_. That keeps both out of the scene
    // count, the lookup by name and the unloads of a single-mode load.
    persistent_ = NewScene(SceneManager::PersistentSceneName, SceneKind::Persistent);
    persistent_->Loaded = persistent_->Activated = persistent_->Built = true;
    // Left without the activated flag, so ShouldBeActive is false for its roots and templates
    // receive no awake or enable calls.
    templates_ = NewScene("Templates", SceneKind::Templates);

    active_ = NewScene(SceneManager::StartSceneName, SceneKind::Regular);
    active_->Loaded = active_->Activated = active_->Built = true;
    loaded_.push_back(active_);
}

// ---------------------------------------------------------------- scopes

SceneRuntime::CallbackScope::CallbackScope() {
    ++Get().scopeDepth_;
}

// Nested scopes only count. When an Update call leads to DestroyGameObject, the depth goes from 1
// to 2 and back to 1, so the destroyed object stays allocated until the update walk itself closes
// and reaches 0.
SceneRuntime::CallbackScope::~CallbackScope() {
    SceneRuntime& runtime = Get();
    if (--runtime.scopeDepth_ == 0) runtime.EndOutermostScope();
}

// Slides the components down over the null slots, keeping their order, and stores each one's new
// slot in the component. A, null, B becomes A, B: A keeps slot 0, B goes from 2 to 1 and the size
// drops to 2.
void SceneRuntime::ComponentList::Compact() {
    std::size_t write = 0;
    for (Component* component : items_) {
        if (!component) continue;
        component->listSlots_[list_] = static_cast<int>(write);
        items_[write++] = component;
    }
    items_.resize(write);
    holes_ = 0;
}

void SceneRuntime::EndOutermostScope() {
    // Lists are compacted only here, never under a walk.
    for (ComponentList& list : lists_) list.CompactIfSparse();
    // Destructors may bury further objects, so this repeats until nothing is left. Each batch is
    // moved out first, so that such additions do not touch the vector being cleared.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        ++scopeDepth_;  // a destructor that touches the scene must not free recursively
        dead.clear();
        --scopeDepth_;
    }
}

// Sends objects created without a parent into the given scene for the lifetime of this guard. The
// former value is kept, so nested guards restore the outer scene, also when an exception unwinds
// them.
SceneRuntime::CreationOverride::CreationOverride(SceneRuntime& runtime, SceneData* scene)
    : runtime_(runtime), previous_(runtime.creationOverride_) {
    runtime_.creationOverride_ = scene;
}

SceneRuntime::CreationOverride::~CreationOverride() {
    runtime_.creationOverride_ = previous_;
}

// ---------------------------------------------------------------- objects

SceneData* SceneRuntime::CreationScene() {
    // The override goes before the active scene, so what a builder creates lands in the scene
    // being built.
    if (creationOverride_) return creationOverride_;
    // Without an active scene the first loaded one takes the role, and if there is none a new
    // start scene is opened, so the result is not null.
    if (!active_) {
        active_ = loaded_.empty() ? nullptr : loaded_.front();
        if (!active_) {
            active_ = NewScene(SceneManager::StartSceneName, SceneKind::Regular);
            active_->Loaded = active_->Activated = active_->Built = true;
            loaded_.push_back(active_);
        }
    }
    return active_.get();
}

// Puts the object into store_, its owner, but into no hierarchy: the caller has to link it to a
// parent or to a scene's roots. The transform becomes components_[0], a place that CloneTree and
// ReplaceWithRectTransform rely on.
GameObject* SceneRuntime::NewGameObject(std::string name, SceneData* scene,
                                        std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* gameObject = owned.get();
    gameObject->scene_ = scene;
    transform->gameObject_ = gameObject;
    // CloneTree has already copied the source's cloner; a new transform gets one by its real type,
    // so that a clone of a rect transform is a rect transform again.
    if (!transform->cloner_) {
        transform->cloner_ =
            transform->IsRectTransform() ? &CloneComponentAs<RectTransform> : &CloneComponentAs<Transform>;
    }
    gameObject->transform_ = transform.get();
    gameObject->components_.push_back(std::move(transform));
    store_.emplace(gameObject, std::move(owned));
    return gameObject;
}

GameObject* SceneRuntime::CreateGameObject(std::string name, Transform* parent) {
    CallbackScope scope;
    // A parent decides the scene, whatever the override or the active scene says.
    SceneData* scene = parent ? parent->gameObject_->scene_ : CreationScene();
    GameObject* gameObject = NewGameObject(std::move(name), scene, std::make_unique<Transform>());
    Link(gameObject, parent, scene);
    // Comes after Link, because activity is read from the parent or the scene. In a scene that is
    // still being built the object stays inactive and its calls wait for ActivateScene.
    RefreshActive(gameObject);
    if (parent) NotifyChildrenChanged(parent);
    return gameObject;
}

// Leaves out RefreshActive, so the object stays inactive and AttachComponent adds components to it
// without calling them.
GameObject* SceneRuntime::CreateTemplate(std::string name) {
    GameObject* gameObject = NewGameObject(std::move(name), templates_.get(), std::make_unique<Transform>());
    Link(gameObject, nullptr, templates_.get());
    return gameObject;
}

// Takes ownership of the component. On an active object Awake and OnEnable run before this
// returns; on an inactive one both wait until RefreshActive activates the object.
void SceneRuntime::AttachComponent(GameObject* gameObject, std::unique_ptr<Component> component,
                                   Component::Cloner cloner) {
    CallbackScope scope;
    Component* added = component.get();
    added->gameObject_ = gameObject;
    added->cloner_ = cloner;
    gameObject->components_.push_back(std::move(component));
    if (!gameObject->activeInHierarchy_) return;
    // Set before the call, so that an Awake which switches the object off and on does not make
    // RefreshActive awaken the component again.
    added->awoken_ = true;
    Call(added, [added] { added->Awake(); });
    // Awake may have deactivated the object or disabled or destroyed the component, so all is
    // checked afresh. It may also have set enabled to false and back to true, in which case
    // SetEnabled has already enabled it and live_ prevents a second OnEnable.
    if (gameObject->activeInHierarchy_ && added->enabled_ && !added->live_ && !added->IsDestroyed())
        Enable(added);
}

// Exchanges the transform in place and redirects the pointers to it held by the children, the
// parent and the object. Handles to the old transform test false afterwards. An object that
// already has a rect transform keeps it.
RectTransform* SceneRuntime::ReplaceWithRectTransform(GameObject* gameObject) {
    Transform* old = gameObject->transform_;
    if (auto* rect = old->AsRectTransform()) return rect;
    auto created = std::make_unique<RectTransform>();
    RectTransform* rect = created.get();
    rect->gameObject_ = gameObject;
    rect->cloner_ = &CloneComponentAs<RectTransform>;
    rect->awoken_ = old->awoken_;
    rect->live_ = old->live_;
    rect->localRotation_ = old->localRotation_;
    rect->localScale_ = old->localScale_;
    rect->parent_ = old->parent_;
    rect->children_ = old->children_;
    for (Transform* child : rect->children_) child->parent_ = rect;
    // Replaced at the same position, which keeps the sibling order. A root needs no such step,
    // because a scene's roots are game objects and not transforms.
    if (rect->parent_) {
        std::replace(rect->parent_->children_.begin(), rect->parent_->children_.end(), old,
                     static_cast<Transform*>(rect));
    }
    // Needs parent_ set: a rect transform's local position depends on its parent's rectangle.
    rect->SetLocalPosition(old->localPosition_);
    gameObject->transform_ = rect;
    std::unique_ptr<Component> previous = std::move(gameObject->components_.front());
    gameObject->components_.front() = std::move(created);
    MarkDestroyed(previous.get());
    graveyard_.push_back(std::move(previous));
    // Outside a scope the old transform would stay in the graveyard until some later scope closed.
    if (scopeDepth_ == 0) EndOutermostScope();
    return rect;
}

// Appends as the last child or the last root. The object must not be linked yet, or it would be
// listed twice. Its scene_ is left as it is, so a caller that changes scenes must follow with
// SetSceneRecursive.
void SceneRuntime::Link(GameObject* gameObject, Transform* parent, SceneData* scene) {
    Transform* transform = gameObject->transform_;
    if (parent) {
        transform->parent_ = parent;
        parent->children_.push_back(transform);
    } else {
        transform->parent_ = nullptr;
        scene->Roots.push_back(gameObject);
    }
}

// Leaves scene_ unchanged, because SetParent compares it with the new scene afterwards.
void SceneRuntime::Unlink(GameObject* gameObject) {
    Transform* transform = gameObject->transform_;
    if (transform->parent_) {
        EraseValue(transform->parent_->children_, transform);
        transform->parent_ = nullptr;
    } else if (gameObject->scene_) {
        EraseValue(gameObject->scene_->Roots, gameObject);
    }
}

// Every object stores its own scene, so a move between scenes has to reach the whole subtree.
void SceneRuntime::SetSceneRecursive(GameObject* gameObject, SceneData* scene) {
    gameObject->scene_ = scene;
    for (Transform* child : gameObject->transform_->children_) SetSceneRecursive(child->gameObject_, scene);
}

// Lists parents before their children; the order of the disable calls in DestroyGameObject comes
// from this.
void SceneRuntime::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform_->children_) CollectSubtree(child->gameObject_, out);
}

// ---------------------------------------------------------------- activity

bool SceneRuntime::ShouldBeActive(const GameObject* gameObject) const {
    // A destroyed object counts as inactive whatever its own flag says.
    if (!gameObject->activeSelf_ || gameObject->IsDestroyed()) return false;
    // Reads the parent's stored state instead of climbing to the root, so parents must be
    // refreshed before their children. A root takes its scene's Activated flag in place of a
    // parent's state.
    if (const Transform* parent = gameObject->transform_->parent_)
        return parent->gameObject_->activeInHierarchy_;
    return gameObject->scene_ && gameObject->scene_->Activated;
}

// Compares the wanted state with the stored one and carries a change down the hierarchy, an
// object's own components before its children. Where nothing changes it stops, and the children
// are not visited.
void SceneRuntime::RefreshActive(GameObject* gameObject) {
    const bool active = ShouldBeActive(gameObject);
    if (active == gameObject->activeInHierarchy_) return;
    CallbackScope scope;
    // Stored before any callback, so that callbacks see the new state. If one of them flips it
    // back, a nested RefreshActive does the opposite work and the loops below notice the changed
    // flag and stop.
    gameObject->activeInHierarchy_ = active;
    // Callbacks may add or remove components, so the walk goes over a snapshot. Removed ones are
    // still allocated, since the scope delays their freeing.
    const Snapshot<Component*> components(gameObject->components_,
                                          [](const std::unique_ptr<Component>& c) { return c.get(); });
    if (active) {
        for (Component* component : components) {
            if (!gameObject->activeInHierarchy_) break;  // deactivated by a callback meanwhile
            if (component->IsDestroyed()) continue;
            // Awake depends on the object's activity only, so a disabled component gets it too;
            // OnEnable below needs enabled_ as well.
            if (!component->awoken_) {
                component->awoken_ = true;
                Call(component, [component] { component->Awake(); });
            }
            if (gameObject->activeInHierarchy_ && component->enabled_ && !component->live_ &&
                !component->IsDestroyed())
                Enable(component);
        }
    } else {
        const DisableCause cause =
            gameObject->IsDestroyed() ? DisableCause::Destroyed : DisableCause::Deactivated;
        for (Component* component : components) {
            if (gameObject->activeInHierarchy_) break;  // re-activated by a callback meanwhile
            if (component->live_) Disable(component, cause);
        }
    }
    // Each child works from this object's current flag, so if a callback has reversed the change,
    // children that already fit return at once.
    const Snapshot<Transform*> children(gameObject->transform_->children_);
    for (Transform* child : children) {
        if (child->parent_ != gameObject->transform_) continue;  // moved away meanwhile
        RefreshActive(child->gameObject_);
    }
}

// Does the bookkeeping before OnEnable, so that an OnEnable which disables its own component goes
// through Disable and has all of it undone.
void SceneRuntime::Enable(Component* component) {
    component->live_ = true;
    if (component->inFrameLoop_) {
        lists_[Component::AllLive].Add(component);
        // Each list has its bit in frameHooks_. A component with just the UpdateList bit joins
        // AllLive and UpdateList, and the late-update and GUI walks do not meet it.
        for (const auto list : {Component::UpdateList, Component::LateUpdateList, Component::GuiList})
            if (component->frameHooks_ & (1u << list)) lists_[list].Add(component);
        if (!component->started_) {
            // Renewed at every enable before Start has run. A component enabled and disabled in
            // frame 10 and enabled again in frame 12 starts in frame 13 at the earliest.
            component->enableFrame_ = Time::FrameCount();
            // Switching off and on before Start must not add a second entry.
            if (!component->startQueued_) {
                component->startQueued_ = true;
                pendingStart_.emplace_back(component);
            }
        }
    }
    Call(component, [component] { component->OnEnable(); });
}

// Clears live_ first, so that a disable or destroy request made inside OnDisable does not run it
// twice. An entry in pendingStart_ stays there; RunStartCalls drops it if the component is not
// live by then.
void SceneRuntime::Disable(Component* component, DisableCause cause) {
    component->live_ = false;
    for (ComponentList& list : lists_) list.Remove(component);
    Call(component, [component] { component->OnDisable(); });
    if (!component->lifetimeCallbacks_.empty()) RunLifetimeCallbacks(component, &cause);
}

// A null cause pointer means destruction. Disable callbacks stay registered and can run again,
// while destroy callbacks leave the list as they run and the remaining entries are dropped at the
// end.
void SceneRuntime::RunLifetimeCallbacks(Component* component, const DisableCause* disabled) {
    auto& entries = component->lifetimeCallbacks_;
    if (entries.empty()) return;
    // Over the callbacks present now, each still registered when its turn comes.
    std::vector<Component::LifetimeCallbackId> ids;
    for (const auto& entry : entries)
        if (disabled ? static_cast<bool>(entry.OnDisabled) : static_cast<bool>(entry.OnDestroyed))
            ids.push_back(entry.Id);
    for (const auto id : ids) {
        // Searched anew by id each time, because a callback may add or remove entries and so
        // invalidate iterators.
        auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.Id == id; });
        if (it == entries.end()) continue;
        if (disabled) {
            // A copy, so that a callback which removes its own entry does not destroy the function
            // being run.
            auto callback = it->OnDisabled;
            const DisableCause cause = *disabled;
            Call(component, [&callback, cause] { callback(cause); });
        } else {
            // Taken out and erased before the call, so a nested pass cannot run it a second time.
            auto callback = std::move(it->OnDestroyed);
            entries.erase(it);
            Call(component, [&callback] { callback(); });
        }
    }
    if (!disabled) entries.clear();
}

void SceneRuntime::SetActive(GameObject* gameObject, bool active) {
    if (gameObject->activeSelf_ == active) return;
    gameObject->activeSelf_ = active;
    // Under an inactive parent only the flag changes: the computed state is still false, so no
    // call is made until the parent becomes active.
    RefreshActive(gameObject);
}

void SceneRuntime::SetEnabled(Component* component, bool enabled) {
    if (component->enabled_ == enabled) return;
    component->enabled_ = enabled;
    GameObject* gameObject = component->gameObject_;
    // In these cases storing the flag is all there is to do. It is read when the object is
    // activated, after Awake.
    if (!gameObject || !gameObject->activeInHierarchy_ || !component->awoken_ || component->IsDestroyed())
        return;
    CallbackScope scope;
    if (enabled && !component->live_) Enable(component);
    if (!enabled && component->live_) Disable(component, DisableCause::Disabled);
}

// ---------------------------------------------------------------- hierarchy

void SceneRuntime::SetParent(Transform* transform, Transform* parent, bool worldPositionStays) {
    if (transform->parent_ == parent) return;
    // Tested before anything changes: a cycle would make the recursive walks over children
    // endless.
    if (parent && parent->IsChildOf(transform))
        throw InvalidOperationException(
            "A transform cannot be parented to itself or to one of its children.");
    GameObject* gameObject = transform->gameObject_;
    if (gameObject->IsDestroyed()) return;
    CallbackScope scope;
    // The world pose is taken while the old parent is still linked, because it is worked out
    // through that parent.
    const Vector3 position = worldPositionStays ? transform->Position() : Vector3();
    const Quaternion rotation = worldPositionStays ? transform->Rotation() : Quaternion();
    const Vector3 scale = worldPositionStays ? transform->LossyScale() : Vector3();
    RectTransform* rect = transform->AsRectTransform();
    // Stretched anchors tie the size to the parent. With anchors at 0 and 1 and a sizeDelta of 0,
    // moving from a parent 200 wide to one 300 wide changes the width from 200 to 300, so the old
    // size is needed for the notification.
    const Vector2 oldSize = rect ? rect->Size() : Vector2();
    Transform* oldParent = transform->parent_;

    Unlink(gameObject);
    // A parent brings its own scene; an object moved to the top level stays in the scene it was
    // in.
    SceneData* scene = parent ? parent->gameObject_->scene_ : gameObject->scene_;
    Link(gameObject, parent, scene);
    if (scene != gameObject->scene_) SetSceneRecursive(gameObject, scene);
    // After Link, so that the saved world pose is turned into local values under the new parent.
    if (worldPositionStays) transform->KeepWorldPose(position, rotation, scale);

    if (oldParent) NotifyChildrenChanged(oldParent);
    if (parent) NotifyChildrenChanged(parent);
    if (rect) rect->NotifySizeChange(oldSize);
    // Last, so that awake, enable or disable calls meet the finished hierarchy, scene and pose.
    // Moving an active object below an inactive parent disables it here.
    RefreshActive(gameObject);
}

int SceneRuntime::GetSiblingIndex(const Transform* transform) const {
    if (transform->parent_) return IndexOf(transform->parent_->children_, const_cast<Transform*>(transform));
    const GameObject* gameObject = transform->gameObject_;
    if (!gameObject || !gameObject->scene_) return 0;
    // An object missing from the roots, such as a clone that is not linked yet, gives -1 from
    // IndexOf and is reported as 0.
    return std::max(0, IndexOf(gameObject->scene_->Roots, const_cast<GameObject*>(gameObject)));
}

void SceneRuntime::SetSiblingIndex(Transform* transform, int index) {
    if (Transform* parent = transform->parent_) {
        const int before = IndexOf(parent->children_, transform);
        MoveToIndex(parent->children_, transform, index);
        // The index is clamped, so a move may change nothing: the last of three children sent to 7
        // stays at 2, and no notification goes out.
        if (IndexOf(parent->children_, transform) != before) NotifyChildrenChanged(parent);
    } else if (SceneData* scene = transform->gameObject_->scene_) {
        MoveToIndex(scene->Roots, transform->gameObject_, index);
    }
}

void SceneRuntime::NotifyChildrenChanged(Transform* parent) {
    GameObject* gameObject = parent->gameObject_;
    if (!gameObject || gameObject->IsDestroyed()) return;
    CallbackScope scope;
    // A copy of the list, since callbacks may change it. live_ is read when each component's turn
    // comes, so one that an earlier callback disabled is passed over.
    std::vector<Component*> components;
    for (const auto& component : gameObject->components_) components.push_back(component.get());
    for (Component* component : components)
        if (component->live_) Call(component, [component] { component->OnTransformChildrenChanged(); });
}

void SceneRuntime::NotifyDimensionsChanged(GameObject* gameObject) {
    if (!gameObject || gameObject->IsDestroyed()) return;
    CallbackScope scope;
    // Copied for the same reason as in NotifyChildrenChanged.
    std::vector<Component*> components;
    for (const auto& component : gameObject->components_) components.push_back(component.get());
    for (Component* component : components)
        if (component->live_) Call(component, [component] { component->OnRectTransformDimensionsChange(); });
}

// ---------------------------------------------------------------- destruction

void SceneRuntime::RequestDestroy(Object* object) {
    // Asking twice queues once, because the first request ends the Alive state.
    if (!object || object->life_ != Object::Life::Alive) return;
    if (auto* transform = dynamic_cast<Transform*>(object)) {
        Console::LogError(
            "Can't destroy Transform component of '" + transform->Name() +
            "'. If you want to destroy the game object, please call 'Destroy' on the game object "
            "instead. Destroying the transform component is not allowed.");
        return;
    }
    // Changes nothing else yet: the object stays linked and keeps its frame calls until
    // RunDestruction reaches it.
    object->life_ = Object::Life::DestroyPending;
    pendingDestroy_.emplace_back(object);
}

// Hooks have run and handles are dead when this returns, but the memory remains until the
// outermost scope closes.
void SceneRuntime::DestroyNow(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(gameObject);
    } else if (auto* transform = dynamic_cast<Transform*>(object)) {
        Console::LogError(
            "Can't destroy Transform component of '" + transform->Name() +
            "'. If you want to destroy the game object, please call 'Destroy' on the game object "
            "instead. Destroying the transform component is not allowed.");
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponent(component);
    }
}

// Clearing the anchor's target turns every handle to the object false at once, although the object
// itself still waits in the graveyard. The handles share the anchor, so it can outlive the object.
void SceneRuntime::MarkDestroyed(Object* object) {
    object->life_ = Object::Life::Destroyed;
    object->anchor_->Target = nullptr;
}

// Runs a component's last calls once: OnDisable if it is live, OnDestroy if it has had Awake, then
// the destroy callbacks. A component that was never awoken gets no OnDestroy, but its destroy
// callbacks still run. The early change of life_ stops a hook from starting this again.
void SceneRuntime::RunDestroyHooks(Component* component) {
    if (component->life_ == Object::Life::Destroying || component->life_ == Object::Life::Destroyed) return;
    component->life_ = Object::Life::Destroying;
    if (component->live_) Disable(component, DisableCause::Destroyed);
    if (component->awoken_) Call(component, [component] { component->OnDestroy(); });
    RunLifetimeCallbacks(component, nullptr);
}

// Runs the hooks of the whole subtree first, then unlinks it, and only then marks and buries the
// objects, so hooks can still use the hierarchy and the handles into it.
void SceneRuntime::DestroyGameObject(GameObject* gameObject) {
    CallbackScope scope;
    // Hooks may add children to objects being destroyed: repeat until none is new.
    for (;;) {
        std::vector<GameObject*> subtree;
        CollectSubtree(gameObject, subtree);
        // Destroying A with child B takes both in the first pass. If a hook of B creates C under
        // A, the second pass finds only C fresh, and the third finds nothing and ends the loop.
        std::vector<GameObject*> fresh;
        for (GameObject* member : subtree)
            if (member->life_ != Object::Life::Destroying) fresh.push_back(member);
        if (fresh.empty()) break;
        // The batch is marked before the first callback, so that a hook's RequestDestroy on a
        // member is ignored: it accepts only objects that are still alive.
        for (GameObject* member : fresh) member->life_ = Object::Life::Destroying;
        for (GameObject* member : fresh) RefreshActive(member);  // disable calls, parents first
        for (GameObject* member : fresh) {
            std::vector<Component*> components;
            for (const auto& component : member->components_) components.push_back(component.get());
            for (Component* component : components) RunDestroyHooks(component);
        }
    }
    // Read now, because Unlink clears it.
    Transform* parent = gameObject->transform_->parent_;
    Unlink(gameObject);
    if (parent) NotifyChildrenChanged(parent);

    // Collected again, since the passes above may have met more objects than the first one listed.
    std::vector<GameObject*> subtree;
    CollectSubtree(gameObject, subtree);
    for (GameObject* member : subtree) {
        for (const auto& component : member->components_) MarkDestroyed(component.get());
        MarkDestroyed(member);
        // Extracting the node hands over ownership without freeing the object. Its components go
        // with it, as it owns them.
        auto node = store_.extract(member);
        if (!node.empty()) graveyard_.push_back(std::move(node.mapped()));
    }
}

void SceneRuntime::DestroyComponent(Component* component) {
    CallbackScope scope;
    RunDestroyHooks(component);
    if (component->life_ == Object::Life::Destroyed) return;  // its object went meanwhile
    GameObject* gameObject = component->gameObject_;
    MarkDestroyed(component);
    auto& components = gameObject->components_;
    // Searched after the hooks, which may have added or removed components and so shifted
    // positions.
    auto it = std::find_if(components.begin(), components.end(),
                           [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it != components.end()) {
        graveyard_.push_back(std::move(*it));
        components.erase(it);
    }
}

void SceneRuntime::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject)
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject_;
    if (!gameObject || gameObject->IsDestroyed()) return;
    // A child shares its parent's scene, so the whole tree moves: asking for one child also keeps
    // its root and its siblings.
    GameObject* root = gameObject->transform_->Root()->gameObject_;
    if (root->scene_ == persistent_.get()) return;
    CallbackScope scope;
    Unlink(root);
    Link(root, nullptr, persistent_.get());
    SetSceneRecursive(root, persistent_.get());
    // The persistent scene is already activated, so a root taken out of a scene that is still
    // being built gets its awake and enable calls here.
    RefreshActive(root);
}

// ---------------------------------------------------------------- cloning

namespace {

// Translates originals into their copies. A target outside the cloned tree is not in the map and
// comes back unchanged, which makes the visitor keep that handle. The map is held by reference and
// must outlive this object.
class CloneRemapper : public ReferenceVisitor {
public:
    explicit CloneRemapper(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}

protected:
    Object* Map(Object* target) override {
        auto it = map_.find(target);
        return it == map_.end() ? target : it->second;
    }

private:
    const std::unordered_map<const Object*, Object*>& map_;
};

}  // namespace

// Copies an object and its descendants depth first and notes each original with its copy in map.
// It makes no lifecycle calls and leaves the top copy without a parent or root entry; Instantiate
// links it once the references are remapped.
GameObject* SceneRuntime::CloneTree(const GameObject* source, SceneData* scene,
                                    std::unordered_map<const Object*, Object*>& map,
                                    std::vector<GameObject*>& created) {
    const Transform* sourceTransform = source->transform_;
    std::unique_ptr<Component> transformCopy = sourceTransform->cloner_(*sourceTransform);
    std::unique_ptr<Transform> transform(static_cast<Transform*>(transformCopy.release()));
    transform->cloner_ = sourceTransform->cloner_;
    GameObject* copy = NewGameObject(source->Name(), scene, std::move(transform));
    // Recorded before the other components are copied, so that if a cloner throws, FreeUnlinked
    // can find the half-finished copy.
    created.push_back(copy);
    copy->activeSelf_ = source->activeSelf_;
    map[source] = copy;
    map[sourceTransform] = copy->transform_;
    // Starts at 1, because components_[0] is the transform copied above.
    for (std::size_t i = 1; i < source->components_.size(); ++i) {
        const Component* original = source->components_[i].get();
        std::unique_ptr<Component> component = original->cloner_(*original);
        component->gameObject_ = copy;
        component->cloner_ = original->cloner_;
        component->frameHooks_ = original->frameHooks_;
        map[original] = component.get();
        copy->components_.push_back(std::move(component));
    }
    for (const Transform* child : sourceTransform->children_) {
        GameObject* childCopy = CloneTree(child->gameObject_, scene, map, created);
        childCopy->transform_->parent_ = copy->transform_;
        copy->transform_->children_.push_back(childCopy->transform_);
    }
    return copy;
}

// Buries copies that have not been linked or activated, so neither hooks nor Unlink are needed.
// Handles taken to them while copying become dead.
void SceneRuntime::FreeUnlinked(const std::vector<GameObject*>& objects) {
    for (GameObject* gameObject : objects) {
        for (const auto& component : gameObject->components_) MarkDestroyed(component.get());
        MarkDestroyed(gameObject);
        auto node = store_.extract(gameObject);
        if (!node.empty()) graveyard_.push_back(std::move(node.mapped()));
    }
    if (scopeDepth_ == 0) EndOutermostScope();
}

// Given a component, clones the game object that holds it and returns the matching component of
// the copy, found through map.
Object* SceneRuntime::Instantiate(const Object* original, Transform* parent, const Vector3* position,
                                  const Quaternion* rotation) {
    if (!original) throw ArgumentException("The Object you want to instantiate is null.");
    if (original->IsDestroyed())
        throw ArgumentException("The Object you want to instantiate has been destroyed.");
    const GameObject* source = dynamic_cast<const GameObject*>(original);
    if (!source) {
        const auto* component = dynamic_cast<const Component*>(original);
        source = component ? component->gameObject_ : nullptr;
    }
    if (!source) throw ArgumentException("The Object you want to instantiate is not a scene object.");

    CallbackScope scope;
    SceneData* scene = parent ? parent->gameObject_->scene_ : CreationScene();
    std::unordered_map<const Object*, Object*> map;
    std::vector<GameObject*> created;
    GameObject* root = nullptr;
    try {
        root = CloneTree(source, scene, map, created);
    } catch (...) {
        FreeUnlinked(created);
        throw;
    }
    // A separate pass after the whole tree is copied, because a parent may refer to a child that
    // is cloned after it. It comes before RefreshActive, so Awake already finds the references
    // pointing to the copies.
    CloneRemapper remap(map);
    for (GameObject* copy : created) {
        for (const auto& component : copy->components_) {
            Component* c = component.get();
            Call(c, [c, &remap] { c->VisitReferences(remap); });
        }
    }
    // Name, link and pose are set while the copy is still inactive, so Awake meets their final
    // values. Just the root gets the suffix.
    root->SetName(source->Name() + "(Clone)");
    Link(root, parent, scene);
    // A rotation counts only together with a position; a position alone is paired with a default
    // quaternion.
    if (position) root->transform_->SetPositionAndRotation(*position, rotation ? *rotation : Quaternion());
    RefreshActive(root);
    if (parent) NotifyChildrenChanged(parent);
    return map.at(original);
}

// ---------------------------------------------------------------- lookups

void SceneRuntime::VisitInChildren(const GameObject* root, bool includeInactive,
                                   const std::function<bool(Component*)>& visit, bool& stopped) const {
    if (stopped || !root) return;
    // An inactive object closes its whole branch, since nothing below it can be active.
    if (!includeInactive && !root->activeInHierarchy_) return;
    for (const auto& component : root->components_) {
        // A visitor ends the search by returning false; stopped then carries that up through all
        // levels of the recursion.
        if (!visit(component.get())) {
            stopped = true;
            return;
        }
    }
    for (const Transform* child : root->transform_->children_) {
        VisitInChildren(child->gameObject_, includeInactive, visit, stopped);
        if (stopped) return;
    }
}

void SceneRuntime::VisitInLoadedScenes(bool includeInactive,
                                       const std::function<bool(Component*)>& visit) const {
    bool stopped = false;
    auto visitScene = [&](const SceneData& scene) {
        for (const GameObject* root : scene.Roots) {
            VisitInChildren(root, includeInactive, visit, stopped);
            if (stopped) return;
        }
    };
    // Goes through the scenes in load order and the persistent one last. Templates are left out,
    // and so is a scene still being built, which joins loaded_ only when it is activated.
    for (const auto& scene : loaded_) {
        visitScene(*scene);
        if (stopped) return;
    }
    visitScene(*persistent_);
}

// ---------------------------------------------------------------- scenes

void SceneRuntime::RegisterScene(std::string name, SceneManager::SceneBuilder builder) {
    if (builders_.count(name))
        throw DuplicateKeyException("A scene named '" + name + "' is already registered.");
    builders_.emplace(std::move(name), std::move(builder));
}

bool SceneRuntime::IsSceneRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::shared_ptr<SceneOperation> SceneRuntime::LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                                             std::string sceneName) {
    PendingOperation pending;
    pending.Operation = std::make_shared<SceneOperation>();
    pending.IsLoad = true;
    pending.Name = sceneName.empty() ? std::string(name) : std::move(sceneName);
    pending.Mode = mode;
    pending.RequestFrame = Time::FrameCount();
    auto it = builders_.find(name);
    // An unknown name is queued as well, marked as refused, so the caller gets an operation that
    // completes in its turn like any other.
    if (it == builders_.end()) {
        Console::LogError("Scene '" + std::string(name) +
                          "' couldn't be loaded because it has not been registered.");
        pending.Refused = true;
    } else {
        // Copied now, so the load does not depend on the registration still being there when it
        // runs.
        pending.Builder = it->second;
    }
    auto operation = pending.Operation;
    operations_.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<SceneOperation> SceneRuntime::UnloadSceneAsync(std::shared_ptr<SceneData> scene,
                                                               std::string_view name) {
    PendingOperation pending;
    pending.Operation = std::make_shared<SceneOperation>();
    pending.IsLoad = false;
    // Kept for the lookup by name and for the error message. Whether the scene can be unloaded is
    // decided in RunUnload, since the state may change until then.
    pending.Name = scene ? scene->Name : std::string(name);
    pending.Target = std::move(scene);
    pending.RequestFrame = Time::FrameCount();
    if (pending.Target) pending.Operation->scene_ = Scene(pending.Target);
    auto operation = pending.Operation;
    operations_.push_back(std::move(pending));
    return operation;
}

Scene SceneRuntime::CreateScene(std::string name) {
    auto scene = NewScene(std::move(name), SceneKind::Regular);
    // An empty scene has nothing to awaken, so it counts as built from the start: a hook added
    // later runs at once, and objects created in it are activated directly. The scene-loaded
    // callbacks are not called.
    scene->Loaded = scene->Activated = scene->Built = true;
    loaded_.push_back(scene);
    if (!active_) active_ = scene;
    return Scene(scene);
}

Scene SceneRuntime::ActiveScene() const {
    return active_ ? Scene(active_) : Scene();
}

bool SceneRuntime::SetActiveScene(const Scene& scene) {
    SceneData* data = scene.Data();
    // The persistent scene is loaded too, so the kind has to be tested to keep it from becoming
    // active.
    if (!data || !data->Loaded || data->Kind != SceneKind::Regular) return false;
    active_ = data->shared_from_this();
    return true;
}

Scene SceneRuntime::SceneByName(std::string_view name) const {
    for (const auto& scene : loaded_)
        if (scene->Name == name) return Scene(scene);
    return Scene();
}

void SceneRuntime::AddBuiltHook(SceneData* scene, std::function<void(Scene)> hook) {
    if (!scene || !hook) return;
    // Asks for Built and not Loaded, because a scene is already loaded while its objects are being
    // awoken. A hook added by one of their Awake calls waits with the others.
    if (scene->Built) {
        try {
            hook(Scene(scene->shared_from_this()));
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), scene->Name);
        }
        return;
    }
    scene->BuiltHooks.push_back(std::move(hook));
}

void SceneRuntime::RunSceneOperations() {
    CallbackScope scope;
    const std::int64_t frame = Time::FrameCount();
    // Only operations asked for before this frame; new ones wait for a later frame.
    std::size_t budget = operations_.size();
    // The budget is the queue's length on entry, so operations added by callbacks cannot prolong
    // the pass. The queue is tested too, since a callback may have emptied it.
    while (budget-- > 0 && !operations_.empty()) {
        // Entries are in order of request, so the first one from this frame ends the pass. A load
        // asked for in frame 7 stops here in frame 7 and runs in frame 8 at the earliest.
        if (operations_.front().RequestFrame >= frame) break;
        if (operations_.front().IsLoad) {
            if (operations_.front().Refused) {
                auto operation = operations_.front().Operation;
                // Taken off the queue before completing, because completion callbacks may queue
                // further operations.
                operations_.pop_front();
                operation->Complete(false);
                continue;
            }
            // Runs once per load. While activation is withheld the entry stays at the front, and
            // its flag keeps later frames from building the scene again.
            if (!operations_.front().Built) BuildScene(operations_.front());
            if (!operations_.front().Operation->allowActivation_) break;  // later operations wait behind it
            PendingOperation taken = std::move(operations_.front());
            operations_.pop_front();
            ActivateLoadedScene(taken);
        } else {
            PendingOperation taken = std::move(operations_.front());
            operations_.pop_front();
            RunUnload(taken);
        }
    }
}

// Runs the builder with new objects directed into a fresh scene. That scene is not activated, so
// its objects get no calls, and it is not in loaded_ before ActivateLoadedScene puts it there.
void SceneRuntime::BuildScene(PendingOperation& operation) {
    operation.Target = NewScene(operation.Name, SceneKind::Regular);
    operation.Operation->scene_ = Scene(operation.Target);
    SceneData* scene = operation.Target.get();
    auto builder = operation.Builder;
    {
        CreationOverride building(*this, scene);
        // A builder that throws does not cancel the load: the error is logged, and the scene goes
        // on to activation with the objects created so far.
        try {
            builder(Scene(operation.Target));
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), scene->Name);
        }
    }
    // The builder may have started further operations: look the entry up again.
    for (auto& pending : operations_) {
        if (pending.Operation == operation.Operation) {
            pending.Built = true;
            pending.Operation->progress_ = 0.9f;
        }
    }
}

void SceneRuntime::ActivateLoadedScene(PendingOperation& operation) {
    std::shared_ptr<SceneData> scene = operation.Target;
    scene->Loaded = true;
    loaded_.push_back(scene);
    if (operation.Mode == LoadSceneMode::Single) {
        // Made active before the unloads, so that objects which destroy hooks of the old scenes
        // create without a parent land in the new scene. They receive their awake calls with the
        // rest of it below.
        active_ = scene;
        // A copy, because UnloadNow erases from loaded_. With A and B loaded and C arriving, A and
        // B are unloaded and C remains.
        const auto others = loaded_;
        for (const auto& other : others)
            if (other != scene) UnloadNow(other);
    } else if (!active_) {
        active_ = scene;
    }
    ActivateScene(scene.get());
    sceneLoaded_.Invoke("SceneManager", Scene(scene), operation.Mode);
    operation.Operation->Complete(true);
}

void SceneRuntime::ActivateScene(SceneData* scene) {
    CallbackScope scope;
    // Objects that Awake calls create without a parent belong to this scene, even when an additive
    // load leaves another scene active.
    CreationOverride activating(*this, scene);
    // Set before the walk, since ShouldBeActive reads it for every root. Objects created from here
    // on are activated as they are made.
    scene->Activated = true;
    const auto roots = scene->Roots;
    // Walks a copy, because callbacks may change the roots. One that has meanwhile moved to
    // another scene or under a parent is skipped, as its move has already refreshed it.
    for (GameObject* root : roots)
        if (root->scene_ == scene && !root->transform_->parent_) RefreshActive(root);
    // Set before the hooks run, so that a hook which adds another has it run at once instead of
    // leaving it in a list that is not walked again.
    scene->Built = true;
    auto hooks = std::move(scene->BuiltHooks);
    scene->BuiltHooks.clear();
    for (auto& hook : hooks) {
        try {
            hook(Scene(scene->shared_from_this()));
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), scene->Name);
        }
    }
}

void SceneRuntime::UnloadNow(const std::shared_ptr<SceneData>& scene) {
    CallbackScope scope;
    // The active role passes to the first other scene in load order before any destroy hook runs.
    if (active_ == scene) {
        active_ = nullptr;
        for (const auto& other : loaded_)
            if (other != scene) {
                active_ = other;
                break;
            }
    }
    // Destroy hooks may create objects; with the scene no longer active they
    // land elsewhere, unless they are parented here, so repeat until empty.
    while (!scene->Roots.empty()) {
        // Destroying a root takes it out of Roots, hence the copy. A root already destroyed by
        // another root's hook is still allocated within this scope, and DestroyNow passes over it.
        const auto roots = scene->Roots;
        for (GameObject* root : roots) DestroyNow(root);
    }
    // Changed after the destroy hooks, so during them the scene still counts as loaded.
    scene->Loaded = false;
    scene->Activated = false;
    // The parameter must not refer to an element of loaded_, because the erase would shift another
    // scene into its place before the callbacks below read it. Both callers pass a pointer from
    // outside that list.
    EraseValue(loaded_, scene);
    sceneUnloaded_.Invoke("SceneManager", Scene(scene));
}

void SceneRuntime::RunUnload(PendingOperation& operation) {
    std::shared_ptr<SceneData> scene = operation.Target;
    if (!scene) {
        // Of several loaded scenes with the same name, the one loaded last is taken, whereas
        // SceneByName gives the first.
        for (const auto& loaded : loaded_)
            if (loaded->Name == operation.Name) scene = loaded;
    }
    // The scene may have been unloaded since the request was made, and the persistent scene is
    // turned away by its kind.
    if (!scene || !scene->Loaded || scene->Kind != SceneKind::Regular) {
        Console::LogError("Scene to unload is invalid: '" + operation.Name + "'.");
        operation.Operation->Complete(false);
        return;
    }
    operation.Operation->scene_ = Scene(scene);
    // Counted when the operation runs, not when it is asked for: with two scenes loaded and an
    // unload queued for each, the first succeeds and the second is refused.
    if (loaded_.size() <= 1) {
        Console::LogError("Unloading the last loaded scene '" + scene->Name + "' is not supported.");
        operation.Operation->Complete(false);
        return;
    }
    UnloadNow(scene);
    operation.Operation->Complete(true);
}

// ---------------------------------------------------------------- frame systems

template <class F>
void SceneRuntime::WalkStarted(Component::FrameList list, F&& call) {
    CallbackScope scope;
    // Over the entries present now: components enabled meanwhile are appended
    // past the end, those disabled leave a null slot.
    const ComponentList& components = lists_[list];
    const std::size_t count = components.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        // A component gets no frame calls before its Start, even if it has been live for part of
        // the frame.
        if (!component || !component->started_) continue;
        try {
            call(component);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), component->Name());
        }
    }
}

void SceneRuntime::RunStartCalls() {
    CallbackScope scope;
    const std::int64_t frame = Time::FrameCount();
    // Moved out, so that components enabled by the Start calls below are queued in a fresh list
    // and not in the one being walked.
    auto due = std::move(pendingStart_);
    pendingStart_.clear();
    for (const auto& handle : due) {
        Component* component = handle.Get();
        // The queue holds weak handles, so a component destroyed while waiting gives null here.
        if (!component || component->started_) continue;
        if (!component->live_) {
            component->startQueued_ = false;  // queued again when next enabled
            continue;
        }
        // A component enabled in frame 5 is put back in frame 5, as 5 >= 5, and starts in frame 6.
        // Being enabled again later moves that frame on.
        if (component->enableFrame_ >= frame) {
            pendingStart_.push_back(handle);  // enabled this frame: starts on the next
            continue;
        }
        // Set before the call, so that a Start which switches its component off and on does not
        // queue it once more.
        component->started_ = true;
        component->startQueued_ = false;
        Call(component, [component] { component->Start(); });
    }
}

void SceneRuntime::RunUpdate() {
    WalkStarted(Component::UpdateList, [](Component* c) { c->Update(); });
}

void SceneRuntime::RunLateUpdate() {
    WalkStarted(Component::LateUpdateList, [](Component* c) { c->LateUpdate(); });
}

void SceneRuntime::RunGui() {
    WalkStarted(Component::GuiList, [](Component* c) { c->OnGUI(); });
}

void SceneRuntime::RunDestruction() {
    CallbackScope scope;
    while (!pendingDestroy_.empty()) {
        // Hooks may ask for further destruction, and such requests are met in this same phase: the
        // outer loop goes on until none is left. An object that went along with its parent has a
        // dead handle and is skipped.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const auto& handle : batch)
            if (Object* object = handle.Get()) DestroyNow(object);
    }
}

// Reaches live components whether or not their Start has run, unlike WalkStarted. The count is
// fixed at the beginning, so those enabled by a callback are left out.
void SceneRuntime::Broadcast(const std::function<void(Component*)>& call) {
    CallbackScope scope;
    const ComponentList& live = lists_[Component::AllLive];
    const std::size_t count = live.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live[i];
        if (!component) continue;
        Call(component, [&] { call(component); });
    }
}

void SceneRuntime::RunQuitNotifications() {
    Broadcast([](Component* c) { c->OnApplicationQuit(); });
}

void SceneRuntime::NotifyFocus(bool focused) {
    Broadcast([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void SceneRuntime::NotifyPause(bool paused) {
    Broadcast([paused](Component* c) { c->OnApplicationPause(paused); });
}

}  // namespace Engine::Detail
