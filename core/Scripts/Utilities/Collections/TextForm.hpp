#pragma once
// The text form of a value, as an object describes itself: text as itself,
// integers in decimal, floating-point numbers in their shortest round-trip form,
// flags as True or False, declared enums by name, objects with a ToString member
// through it, pointers and optionals through what they hold (absent: empty
// text), anything else by its type name.
#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "engine/Core/EnumInfo.hpp"

namespace Tarnwell::Scripts::Utilities::Collections {

namespace detail {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

inline std::string TypeNameText(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

template <typename F>
std::string FloatText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace detail

template <typename T>
std::string ToText(const T& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_convertible_v<const Plain&, std::string_view> && !std::is_pointer_v<Plain>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_same_v<Plain, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<Plain, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<Plain>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<Plain>) {
        return detail::FloatText(value);
    } else if constexpr (std::is_enum_v<Plain>) {
        if constexpr (Engine::DeclaredEnum<Plain>)
            return Engine::EnumInfo<Plain>::ToString(value);
        else
            return std::to_string(static_cast<std::underlying_type_t<Plain>>(value));
    } else if constexpr (detail::HasToString<Plain>) {
        return std::string(value.ToString());
    } else if constexpr (IsPointerLike<Plain> || IsOptional<Plain>) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (std::is_polymorphic_v<Plain>) {
        return detail::TypeNameText(typeid(value));
    } else {
        return detail::TypeNameText(typeid(Plain));
    }
}

// A general object: any value, boxed with its type and text form. Numbers stay
// numbers and a shared object stays the same object. An absent pointer boxes as
// an absent value.
class BoxedValue {
public:
    BoxedValue() = default;

    template <typename T>
    requires(!std::same_as<std::remove_cvref_t<T>, BoxedValue>)
        BoxedValue(T value) {  // NOLINT: boxing is implicit, as it is for a general object
        if constexpr (CanBeAbsent<T>) {
            if (IsAbsent(value)) return;
        }
        holder_ = std::make_shared<const Holder<T>>(std::move(value));
    }

    bool HasValue() const { return holder_ != nullptr; }
    // The boxed value's type; void for an absent value.
    std::type_index Type() const { return holder_ ? holder_->Type() : std::type_index(typeid(void)); }
    // The boxed value's text form; empty text for an absent value.
    std::string ToString() const { return holder_ ? holder_->Text() : std::string(); }

    // The boxed value when it is exactly a T, else nullptr.
    template <typename T>
    const T* TryGet() const {
        if (!holder_ || holder_->Type() != std::type_index(typeid(T))) return nullptr;
        return &static_cast<const Holder<T>*>(holder_.get())->value;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual std::type_index Type() const = 0;
        virtual std::string Text() const = 0;
    };
    template <typename T>
    struct Holder final : HolderBase {
        explicit Holder(T v) : value(std::move(v)) {}
        std::type_index Type() const override { return std::type_index(typeid(T)); }
        std::string Text() const override { return ToText(value); }
        T value;
    };

    std::shared_ptr<const HolderBase> holder_;
};

}  // namespace Tarnwell::Scripts::Utilities::Collections
