#pragma once
// How an asset of type T is handed out, and the names of asset types.
//
// AssetResult<T> is what a typed load handle's result is:
// - T* for scene objects (GameObject, components): prefab templates and
//   instances are owned by the engine and seen through raw pointers that the
//   caller keeps in Ref<T> handles across frames;
// - T by value for value results (SceneInstance, lists such as a label load's
//   results): a type opts in with `static constexpr bool IsValueAsset = true;`,
//   std::vector does by itself;
// - std::shared_ptr<T> for every other asset (audio clips, text assets, data
//   records, sprites): shared, and not to be changed by those who load them.
//
// Type names appear in messages ("Gun is not valid for 'GameObject'."). They
// are explicit texts, never compiler type names: a module that registers
// loaders of its own asset types names them once with AssetTypes::SetName<T>.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {
class Object;
}

namespace Engine::Assets {

template <class T>
    struct IsValueAsset : std::bool_constant < requires {
    requires T::IsValueAsset;
} > {};
template <class T, class A>
struct IsValueAsset<std::vector<T, A>> : std::true_type {};

template <class T>
concept SceneObjectAsset = std::is_base_of_v<Object, T>;
template <class T>
concept ValueAsset = IsValueAsset<T>::value;

namespace Detail {
template <class T>
struct AssetResultOf {
    using Type = std::shared_ptr<T>;
};
template <SceneObjectAsset T>
struct AssetResultOf<T> {
    using Type = T*;
};
template <ValueAsset T>
struct AssetResultOf<T> {
    using Type = T;
};
}  // namespace Detail

template <class T>
using AssetResult = typename Detail::AssetResultOf<T>::Type;

class AssetTypes {
public:
    // Names a type for messages; a later name replaces an earlier one.
    static void SetName(std::type_index type, std::string name);
    template <class T>
    static void SetName(std::string name) {
        SetName(std::type_index(typeid(T)), std::move(name));
    }
    // The name given to the type; "Object" for a type never named. The engine's
    // own asset types are named from the start.
    static std::string Name(std::type_index type);
    template <class T>
    static std::string NameOf() {
        return Name(std::type_index(typeid(T)));
    }
};

}  // namespace Engine::Assets
