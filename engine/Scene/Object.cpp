/*
 * Gives every object, copies included, its own id and anchor, and passes destruction, persistence
 * and cloning to the SceneRuntime. Weak handles share the anchor and can outlive the object, so
 * the destructor clears Target to keep them from reaching freed memory.
 */
#include "engine/Scene/Object.hpp"

#include "engine/Scene/SceneRuntime.hpp"

namespace Engine {
namespace {

int NextInstanceId() {
    static int next = 0;
    return ++next;
}

}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)),
      instanceId_(NextInstanceId()),
      anchor_(std::make_shared<Detail::ObjectAnchor>()) {
    anchor_->Target = this;
}

// Taking other's anchor would redirect handles of the original to the copy; life_ is not copied
// and starts as Alive.
Object::Object(const Object& other)
    : name_(other.name_), instanceId_(NextInstanceId()), anchor_(std::make_shared<Detail::ObjectAnchor>()) {
    anchor_->Target = this;
}

Object::~Object() {
    anchor_->Target = nullptr;
}

void Object::Destroy(Object* object) {
    Detail::SceneRuntime::Get().RequestDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    Detail::SceneRuntime::Get().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    Detail::SceneRuntime::Get().DontDestroyOnLoad(object);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    return static_cast<GameObject*>(
        Detail::SceneRuntime::Get().Instantiate(original, parent, nullptr, nullptr));
}

// The addresses of these by-value parameters are valid only during the call; the overload above
// passes nulls to keep the original's local pose.
GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return static_cast<GameObject*>(
        Detail::SceneRuntime::Get().Instantiate(original, parent, &position, &rotation));
}

}  // namespace Engine
