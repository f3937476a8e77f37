/*
 * Implements the part of a component that depends on its game object, its routines and its
 * lifetime callbacks. Enabling, searching and instantiating are passed to the scene runtime, while
 * names and transforms come from the owning game object when there is one. Routines are tied to
 * the component's life through the same callback list that other code can register with.
 */
#include "engine/Scene/Component.hpp"

#include <algorithm>

#include "engine/Scene/SceneRuntime.hpp"

namespace Engine {
namespace {

// Ids start at 1 and come from one counter for all components, shared by destroy and disable
// callbacks.
Component::LifetimeCallbackId NextLifetimeCallbackId() {
    static Component::LifetimeCallbackId next = 0;
    return ++next;
}

}  // namespace

// Only the frame hooks and the enabled flag are taken over; the copy does not share the original's
// game object, routines or lifetime callbacks.
Component::Component(const Component& other)
    : Object(other), frameHooks_(other.frameHooks_), enabled_(other.enabled_) {}

Component::~Component() = default;

Async::TaskOwner& Component::Routines() {
    // Created on first use, which also registers the two callbacks just once per component.
    if (!routines_) {
        routines_ = std::make_unique<Async::TaskOwner>();
        AddDisableCallback([this](DisableCause cause) {
            // Routines keep running when the component itself is merely disabled; any other cause
            // stops them.
            if (cause != DisableCause::Disabled) routines_->StopAll();
        });
        AddDestroyCallback([this] { routines_->StopAll(); });
    }
    return *routines_;
}

void Component::StopAllRoutines() {
    if (routines_) routines_->StopAll();
}

std::size_t Component::RunningRoutineCount() const { return routines_ ? routines_->RunningCount() : 0; }

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

const std::string& Component::Name() const {
    return gameObject_ ? gameObject_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

void Component::SetEnabled(bool enabled) {
    Detail::SceneRuntime::Get().SetEnabled(this, enabled);
}

// The component's own flag is not enough: without a game object, or under an inactive one, this is
// false.
bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

Component::LifetimeCallbackId Component::AddDestroyCallback(std::function<void()> callback) {
    const LifetimeCallbackId id = NextLifetimeCallbackId();
    // Each entry fills one of its two callback slots and leaves the other null, which tells
    // destroy entries from disable entries.
    lifetimeCallbacks_.push_back({id, std::move(callback), nullptr});
    return id;
}

Component::LifetimeCallbackId Component::AddDisableCallback(std::function<void(DisableCause)> callback) {
    const LifetimeCallbackId id = NextLifetimeCallbackId();
    lifetimeCallbacks_.push_back({id, nullptr, std::move(callback)});
    return id;
}

void Component::RemoveLifetimeCallback(LifetimeCallbackId id) {
    // An unknown id matches nothing and leaves the list as it is.
    std::erase_if(lifetimeCallbacks_, [id](const LifetimeCallback& entry) { return entry.Id == id; });
}

void Component::VisitReferences(ReferenceVisitor& visit) {
    (void)visit;
}

namespace Detail {

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const GameObject* gameObject) {
    return gameObject->components_;
}

void VisitComponentsInChildren(const GameObject* root, bool includeInactive,
                               const std::function<bool(Component*)>& visit) {
    // The runtime's walk takes this flag by reference; it starts false for each search and is not
    // reported to the caller.
    bool stopped = false;
    SceneRuntime::Get().VisitInChildren(root, includeInactive, visit, stopped);
}

void VisitComponentsInLoadedScenes(bool includeInactive, const std::function<bool(Component*)>& visit) {
    SceneRuntime::Get().VisitInLoadedScenes(includeInactive, visit);
}

Object* InstantiateObject(const Object* original, Transform* parent, const Vector3* position,
                          const Quaternion* rotation) {
    return SceneRuntime::Get().Instantiate(original, parent, position, rotation);
}

}  // namespace Detail
}  // namespace Engine
