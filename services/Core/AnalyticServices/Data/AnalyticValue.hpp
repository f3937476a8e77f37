#pragma once
// One value of an analytics parameter or user property, with its own type:
// none, text, 32-bit or 64-bit integer, double, float, bool, or any other
// object (kept as its type name, JSON text and text form, which is all the
// trackers send of it). Two values are equal when they have the same type and
// the same value (texts compared exactly).
//
//     AnalyticValue level = 3;                      // a 32-bit integer
//     AnalyticValue name = std::string("home");
//     level.JsonText();                             // "3"
//     name.JsonText();                              // "\"home\""
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Reflection/ValueShape.hpp"

namespace Core::AnalyticServices::Data {

// A value of a type the trackers do not tell apart.
struct OtherValue {
    std::string TypeName;
    std::string Json;  // its JSON text
    std::string Text;  // its text form (an enum's name, ...)

    bool operator==(const OtherValue&) const = default;
};

class AnalyticValue {
public:
    using Storage = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, double, float, bool,
                                 OtherValue>;

    AnalyticValue() = default;  // none
    AnalyticValue(std::nullptr_t) {}
    AnalyticValue(std::string value) : value_(std::move(value)) {}
    AnalyticValue(std::string_view value) : value_(std::string(value)) {}
    AnalyticValue(const char* value) : value_(value ? Storage(std::string(value)) : Storage()) {}
    AnalyticValue(std::int32_t value) : value_(value) {}
    AnalyticValue(std::int64_t value) : value_(value) {}
    AnalyticValue(double value) : value_(value) {}
    AnalyticValue(float value) : value_(value) {}
    AnalyticValue(bool value) : value_(value) {}
    AnalyticValue(OtherValue value) : value_(std::move(value)) {}
    // Text that may be absent.
    template <class T>
    requires std::is_same_v<T, std::optional<std::string>> AnalyticValue(const T& value)
        : value_(value ? Storage(*value) : Storage()) {}

    // A member's value as the field list hands it out (a std::any of the
    // member's type, described by its shape). Optionals and shared pointers
    // answer what they hold (none when empty).
    static AnalyticValue FromAny(const std::any& value, const Engine::Reflection::ValueShape& shape,
                                 const Engine::Reflection::TypeRegistry& registry);
    template <class T>
    static AnalyticValue Of(const T& value,
                            const Engine::Reflection::TypeRegistry& registry =
                                Engine::Reflection::TypeRegistry::Default()) {
        return FromAny(std::any(value), Engine::Reflection::ShapeOf<T>(), registry);
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&value_);
    }
    const Storage& Value() const { return value_; }

    // The JSON text: text in double quotes, numbers in digits (floats in their
    // shortest single-precision form), true or false, null for none.
    std::string JsonText() const;
    // The text form: text unchanged, numbers culture-free, True or False;
    // none has no text form (the null-reference error).
    std::string Text() const;
    // The type's name as the analytics back-ends know it ("String", "Int32",
    // "Int64", "Double", "Single", "Boolean", or the object's own).
    std::string TypeName() const;

    bool operator==(const AnalyticValue&) const = default;

private:
    Storage value_;
};

// Keys to values, in insertion order.
using AnalyticDictionary = Engine::OrderedMap<std::string, AnalyticValue>;

// The JSON object of a dictionary, entries in order.
std::string ToJsonText(const AnalyticDictionary& dictionary);

}  // namespace Core::AnalyticServices::Data
