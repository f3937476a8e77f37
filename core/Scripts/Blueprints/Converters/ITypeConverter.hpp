#pragma once
// A cell converter: the text of a table cell into a value of a member's type,
// and back. Values travel as `std::any` holding exactly the member type; an
// empty `std::any` is "none".
#include <any>
#include <string>
#include <string_view>

#include "engine/Reflection/TypeId.hpp"
#include "engine/Reflection/ValueType.hpp"

namespace Blueprints {

using Engine::Reflection::TypeId;
using Engine::Reflection::ValueType;

class ITypeConverter {
public:
    virtual ~ITypeConverter() = default;

    // The value for a member of type `type`, or none.
    virtual std::any ConvertFromString(std::string_view text, TypeId type) const = 0;
    // The text of a value of type `type`.
    virtual std::string ConvertToString(const std::any& value, TypeId type) const = 0;

    // Reads the text straight into storage of the member type: what the table
    // readers call for every cell. None leaves the type's default value. The
    // default goes through ConvertFromString; converters of simple types read
    // in place, without boxing the value.
    virtual void ConvertInto(std::string_view text, const ValueType& type, void* storage) const;
};

}  // namespace Blueprints
