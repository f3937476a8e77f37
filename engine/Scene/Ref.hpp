#pragma once
// Weak handles to scene objects. A `Ref<T>` tests true while its object lives
// and false once the object has been destroyed (deferred destruction: until the
// end of the frame's destruction phase it still tests true). It never keeps an
// object alive. T is an object class (GameObject, Transform, a component) or an
// interface that components implement.
//
//     Engine::Ref<Engine::Transform> target_;
//     if (target_) target_->SetPosition(...);   // -> on a dead handle throws
//
// Handles compare by identity, also after destruction, so they serve as map
// keys; `ref == nullptr` is true for an empty or dead handle.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Core/Errors.hpp"
#include "engine/Scene/Object.hpp"

namespace Engine {

template <class T>
class Ref {
    static_assert(std::is_polymorphic_v<T>, "Ref<T> needs an object class or a polymorphic interface");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (!object) return;
        if (Object* o = ToObject(object)) {
            anchor_ = o->Anchor();
        } else {
            ptr_ = nullptr;
        }
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : anchor_(other.anchor_), ptr_(other.ptr_) {}

    explicit operator bool() const { return anchor_ && anchor_->Target != nullptr; }
    // The object, or null when empty or destroyed.
    T* Get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            if (anchor_)
                throw NullReferenceException(
                    "The object has been destroyed but you are still trying to access it.");
            throw NullReferenceException();
        }
        return *ptr_;
    }
    // The referenced object as an Object (null when empty or destroyed).
    Object* GetObject() const { return anchor_ ? anchor_->Target.load() : nullptr; }
    void Reset() { *this = Ref(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return anchor_ == other.anchor_;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* object) const { return Get() == object; }

    std::size_t Hash() const { return std::hash<const void*>{}(anchor_.get()); }

private:
    template <class U>
    friend class Ref;

    static Object* ToObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<Object*>(object);
        } else {
            return dynamic_cast<Object*>(object);
        }
    }

    std::shared_ptr<Detail::ObjectAnchor> anchor_;
    T* ptr_ = nullptr;
};

// A handle of another type to the same object (empty when the object is not a T).
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.Hash(); }
};
