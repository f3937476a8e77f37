#pragma once
// The result of an asset operation with its type erased: what untyped handles
// hold and typed handles view as AssetResult<T> (AssetTypes.hpp).
//
// A scene object (a prefab template, an instance) is held through a weak
// handle, so a destroyed object reads as null; any other asset is shared; a
// value result (a scene instance, a list) is held by value. As<T>() answers the
// empty result when the value is not a T: shared assets match their exact
// type; scene objects match by dynamic type, and a game object also answers
// its first component of a component type T.
#include <any>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/Assets/AssetTypes.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"

namespace Engine::Assets {

class AssetValue {
public:
    AssetValue() = default;

    template <class T>
    static AssetValue Shared(std::shared_ptr<T> asset) {
        AssetValue value;
        if (!asset) return value;
        value.type_ = typeid(T);
        value.shared_ = std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset));
        return value;
    }
    static AssetValue SceneObject(Object* object) {
        AssetValue value;
        if (!object) return value;
        value.type_ = typeid(*object);
        value.object_ = object;
        return value;
    }
    template <class T>
    static AssetValue Value(T result) {
        AssetValue value;
        value.type_ = typeid(T);
        value.value_ = std::move(result);
        return value;
    }
    // From a typed result, by the category of T.
    template <class T>
    static AssetValue From(AssetResult<T> result) {
        if constexpr (SceneObjectAsset<T>) {
            return SceneObject(result);
        } else if constexpr (ValueAsset<T>) {
            return Value<T>(std::move(result));
        } else {
            return Shared<T>(std::move(result));
        }
    }

    // False for the empty value and for a scene object that has been destroyed.
    bool HasValue() const { return shared_ || object_ || value_.has_value(); }
    // The stored type (the dynamic type of a scene object); void when empty.
    std::type_index Type() const { return type_; }

    template <class T>
    AssetResult<T> As() const {
        if constexpr (SceneObjectAsset<T>) {
            Object* object = object_.Get();
            if (!object) return nullptr;
            if (auto* match = dynamic_cast<T*>(object)) return match;
            if constexpr (std::is_base_of_v<Component, T>) {
                if (auto* gameObject = dynamic_cast<GameObject*>(object))
                    return gameObject->GetComponent<T>();
            }
            return nullptr;
        } else if constexpr (ValueAsset<T>) {
            if (const T* stored = std::any_cast<T>(&value_)) return *stored;
            return T{};
        } else {
            if (!shared_ || type_ != std::type_index(typeid(T))) return nullptr;
            return std::static_pointer_cast<T>(shared_);
        }
    }

private:
    std::type_index type_{typeid(void)};
    std::shared_ptr<void> shared_;
    Ref<Object> object_;
    std::any value_;
};

}  // namespace Engine::Assets
