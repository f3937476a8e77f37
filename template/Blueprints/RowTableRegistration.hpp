#pragma once
// The class-registry entries of one row table of the template, shared by the
// blueprint registration units.
#include <string>

#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "engine/DI/Registration.hpp"
#include "template/Blueprints/TemplateBlueprintTypes.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

// The row class with its key column, then its table read from the packaged
// text of that name.
template <class TTable>
void RegisterRowTable(Engine::Reflection::ModuleBuilder& module, Engine::Reflection::TypeRegistry& registry,
                      const char* table, const char* record, const char* key) {
    using Record = typename TTable::RecordType;
    module.Class<Record>(record, BlueprintsNamespace).Attribute(::Blueprints::CsvHeaderKeyAttribute{key});
    ::Blueprints::RegisterBlueprintTable<TTable>(module, registry, std::string(table) + "Blueprint",
                                                 BlueprintsNamespace)
        .Attribute(::Blueprints::BlueprintReaderAttribute{table, true, ::Blueprints::BlueprintScope::Both});
}

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
