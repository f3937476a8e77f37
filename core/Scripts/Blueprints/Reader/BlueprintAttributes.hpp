#pragma once
// The attributes of table classes, record types and record members. They are
// plain structs registered with the class (`.Attribute(...)`) or given to a
// member in its field list (`TAPPEL_FIELD(Reward, NestedBlueprintAttribute{})`).
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Scripts/Blueprints/Reader/ICustomTypeConverter.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Blueprints {

// Where a table is used; tables of scope Server are not read.
enum class BlueprintScope { Client = 0, Server = 1, Both = 2, CLI = 3 };
TAPPEL_ENUM(BlueprintScope, Client, Server, Both, CLI)

// On a table class: its file name without extension (relative to the table
// folder or archive), whether it is always read from the packaged resources,
// and its scope.
struct BlueprintReaderAttribute {
    std::string DataPath;
    bool IsLoadFromResource = false;
    ::Blueprints::BlueprintScope BlueprintScope = ::Blueprints::BlueprintScope::Both;
};

// On a record type or a table class: the name of the key column.
struct CsvHeaderKeyAttribute {
    std::string HeaderKey;
};

// On a record member: the member is a record of its own type read from the
// same row.
struct NestedBlueprintAttribute {};

// On a record type: the whole row is read by a converter of the caller's.
// The converter is made once, when the attribute is made.
struct CustomTypeConverterAttribute {
    std::shared_ptr<const ICustomTypeConverter> TypeConverter;

    // A converter of type T made from the arguments. A T that does not
    // implement ICustomTypeConverter is the argument error
    // "Type '<T>' does not implement ITypeConverter".
    template <class T, class... Args>
    static CustomTypeConverterAttribute Of(Args&&... args) {
        if constexpr (std::is_base_of_v<ICustomTypeConverter, T>) {
            return CustomTypeConverterAttribute{std::make_shared<const T>(std::forward<Args>(args)...)};
        } else {
            throw Engine::ArgumentException(
                "Type '" + Engine::Reflection::DiagnosticTypeName(Engine::Reflection::TypeIdOf<T>()) +
                "' does not implement ITypeConverter");
        }
    }
};

}  // namespace Blueprints
