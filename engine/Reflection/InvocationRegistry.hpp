#pragma once
// The methods that data may call by name: an explicit table from (full type
// name of a component class, method name) to a callable taking nothing or one
// argument of kind text, float, int, bool or enum. Nothing outside the table
// can be invoked.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Engine::Reflection {

enum class ArgumentKind { None, Text, Float, Int, Bool, Enum };

// The argument of a call: nothing, a text, a float, an int (also for enums) or a bool.
using InvocationArgument = std::variant<std::monostate, std::string, float, std::int32_t, bool>;

struct InvocationEntry {
    std::string TypeFullName;
    std::string Method;
    ArgumentKind Argument = ArgumentKind::None;
    TypeId Class = NoType();  // the class whose object the call takes
    // Calls on an object of `Class`; the argument must match `Argument` (an
    // enum takes an int), else the invalid-cast error.
    std::function<void(void* object, const InvocationArgument& argument)> Call;
};

class InvocationRegistry {
public:
    template <class C>
    void Register(std::string typeFullName, std::string method, void (C::*function)()) {
        Add({std::move(typeFullName), std::move(method), ArgumentKind::None, TypeIdOf<C>(),
             [function](void* object, const InvocationArgument&) {
                 (static_cast<C*>(object)->*function)();
             }});
    }

    template <class C, class A>
    void Register(std::string typeFullName, std::string method, void (C::*function)(A)) {
        using Value = std::remove_cvref_t<A>;
        Add({std::move(typeFullName), std::move(method), KindOf<Value>(), TypeIdOf<C>(),
             [function](void* object, const InvocationArgument& argument) {
                 (static_cast<C*>(object)->*function)(Convert<Value>(argument));
             }});
    }

    // The entry for that class name and method, taking one argument or none as
    // asked; null when the table has none.
    const InvocationEntry* Find(std::string_view typeFullName, std::string_view method,
                                bool withArgument) const;
    const std::vector<InvocationEntry>& Entries() const { return entries_; }

private:
    void Add(InvocationEntry entry);

    template <class V>
    static constexpr ArgumentKind KindOf() {
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>)
            return ArgumentKind::Text;
        else if constexpr (std::is_same_v<V, float>)
            return ArgumentKind::Float;
        else if constexpr (std::is_same_v<V, bool>)
            return ArgumentKind::Bool;
        else if constexpr (std::is_same_v<V, std::int32_t>)
            return ArgumentKind::Int;
        else if constexpr (std::is_enum_v<V>)
            return ArgumentKind::Enum;
        else
            static_assert(sizeof(V) == 0, "an invocable method takes a text, float, int, bool or enum");
    }

    template <class V>
    static V Convert(const InvocationArgument& argument) {
        if constexpr (std::is_enum_v<V>) {
            const auto* value = std::get_if<std::int32_t>(&argument);
            if (value == nullptr) throw InvalidCastException();
            return static_cast<V>(*value);
        } else if constexpr (std::is_same_v<V, std::string_view>) {
            const auto* value = std::get_if<std::string>(&argument);
            if (value == nullptr) throw InvalidCastException();
            return *value;
        } else {
            const auto* value = std::get_if<V>(&argument);
            if (value == nullptr) throw InvalidCastException();
            return *value;
        }
    }

    std::vector<InvocationEntry> entries_;
};

}  // namespace Engine::Reflection
