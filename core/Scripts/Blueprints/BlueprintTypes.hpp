#pragma once
// The blueprint system's entries in the class registry, and helpers that
// register table, collection and record classes of other libraries.
//
//   Engine::Reflection::ModuleBuilder module(registry, "Skerrin");
//   module.Class<SkerrinLevelRecord>("SkerrinLevelRecord", "Skerrin.Blueprints");
//   Blueprints::RegisterBlueprintTable<SkerrinLevelBlueprint>(module, "SkerrinLevelBlueprint",
//   "Skerrin.Blueprints")
//       .Attribute(Blueprints::BlueprintReaderAttribute{"SkerrinLevel", true})
//       .Attribute(Blueprints::CsvHeaderKeyAttribute{"Level"});
//
// Records must be registered (their field lists give the columns), and so
// must every BlueprintByRow instance used as a record member
// (RegisterBlueprintCollection). Tables derive from
// GenericBlueprintReaderByRow<TKey, TRecord> or GenericBlueprintReaderByCol;
// the generic bases are registered on first need.
#include <string>
#include <type_traits>

#include "core/Scripts/Blueprints/Reader/BlueprintByRow.hpp"
#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByCol.hpp"
#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "core/Scripts/Blueprints/Reader/IBlueprintCollection.hpp"
#include "core/Scripts/Blueprints/Reader/IGenericBlueprintReader.hpp"
#include "engine/DI/Registration.hpp"

namespace Blueprints {

inline constexpr const char* BlueprintsNamespace = "Blueprints";

// Registers the blueprint system's own classes into core's module (core's
// RegisterTypes calls it, after the kit's record and configuration
// interfaces), and lets the kit configuration read BlueprintConfig entries.
void RegisterBlueprintTypes(Engine::Reflection::ModuleBuilder& module);

// BlueprintByRow<TKey, TRecord> (or BlueprintByRow<TRecord>), once.
template <class A, class B = void>
void RegisterBlueprintCollection(Engine::Reflection::ModuleBuilder& module,
                                 Engine::Reflection::TypeRegistry& registry) {
    using Collection = BlueprintByRow<A, B>;
    if (registry.Find<Collection>() != nullptr) return;
    module.Class<Collection>(std::is_void_v<B> ? "BlueprintByRow`1" : "BlueprintByRow`2", BlueprintsNamespace)
        .template Interfaces<IBlueprintCollection>()
        .template GenericDefinition<BlueprintByRow>();
}

// A table class with its generic bases.
template <class TTable>
Engine::Reflection::ClassBuilder<TTable> RegisterBlueprintTable(Engine::Reflection::ModuleBuilder& module,
                                                                Engine::Reflection::TypeRegistry& registry,
                                                                std::string name, std::string ns) {
    if constexpr (std::is_base_of_v<GenericBlueprintReaderByCol, TTable>) {
        return std::move(module.Class<TTable>(std::move(name), std::move(ns))
                             .template Base<GenericBlueprintReaderByCol>());
    } else {
        using Key = typename TTable::KeyType;
        using Record = typename TTable::RecordType;
        using Base = GenericBlueprintReaderByRow<Key, Record>;
        static_assert(std::is_base_of_v<Base, TTable>, "a table derives from a blueprint reader base");
        RegisterBlueprintCollection<Key, Record>(module, registry);
        if (registry.Find<Base>() == nullptr) {
            module.Class<Base>("GenericBlueprintReaderByRow`2", BlueprintsNamespace)
                .template Base<BlueprintByRow<Key, Record>>()
                .template Interfaces<IGenericBlueprintReader>()
                .template GenericDefinition<GenericBlueprintReaderByRow>()
                .Abstract();
        }
        return std::move(module.Class<TTable>(std::move(name), std::move(ns)).template Base<Base>());
    }
}

}  // namespace Blueprints
