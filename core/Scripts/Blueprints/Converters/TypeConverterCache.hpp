#pragma once
// The converter cache: one converter per value type, shared by every table
// read on every worker thread (lookups and insertions take its lock).
//
// It starts with the converters of the simple types; converters for enums,
// optionals, arrays, maps, lists, the engine's vectors and tuples are made on
// first lookup and kept; any other type gets the JSON fallback, made anew on
// each lookup. Lookup order (first match wins):
//   1. an entry for exactly the type;
//   2. an enum: the entry for EnumBaseType when there is one (not stored under
//      the enum), else a new EnumConverter;
//   3. std::optional<T>: a new NullableConverter;
//   4. std::array<T, N>: a new ArrayGenericConverter with ",";
//   5. a map: a new DictionaryGenericConverter with "," and ":";
//   6. a list: a new ListGenericConverter with ",";
//   7. Engine::Vector2 / Engine::Vector3: a new Vector2TextConverter /
//      Vector3TextConverter with "|";
//   8. a two- or three-item tuple: a new PairGenericConverter /
//      Tuple3GenericConverter with ":";
//   9. an instance of a class template that has an entry: that entry (not
//      stored under the type);
//  10. a set: a new EnumerableConverter (not stored);
//  11. anything else: a new DefaultTypeConverter (not stored).
// Types are known by their type ids; the structure behind an id comes from
// Engine::Reflection::ValueTypes (every member type of a registered class is
// noted there, and the template forms below note their type first).
//
// Numbers, booleans and dates are always read and written culture-free, so
// the cache has no culture to set.
#include <memory>
#include <mutex>
#include <unordered_map>

#include "core/Scripts/Blueprints/Converters/ITypeConverter.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Blueprints {

// Stands for "every enum": a converter added under this type serves every
// enum that has none of its own.
struct EnumBaseType {};

class TypeConverterCache {
public:
    // Registers the built-in converters. The registry names classes in
    // messages and describes the members of classes read as JSON.
    explicit TypeConverterCache(
        const Engine::Reflection::TypeRegistry& registry = Engine::Reflection::TypeRegistry::Default());
    TypeConverterCache(const TypeConverterCache&) = delete;
    TypeConverterCache& operator=(const TypeConverterCache&) = delete;

    // Registers or replaces. Engine::Reflection::NoType() stands for a
    // missing type (ArgumentNullException naming "type"); a null converter
    // is ArgumentNullException naming "typeConverter".
    void AddConverter(TypeId type, std::shared_ptr<ITypeConverter> typeConverter);
    template <class T>
    void AddConverter(std::shared_ptr<ITypeConverter> typeConverter) {
        Engine::Reflection::ValueTypes::Note<T>();
        AddConverter(Engine::Reflection::TypeIdOf<T>(), std::move(typeConverter));
    }

    void RemoveConverter(TypeId type);
    template <class T>
    void RemoveConverter() {
        RemoveConverter(Engine::Reflection::TypeIdOf<T>());
    }

    // The converter for a type, by the lookup above.
    std::shared_ptr<ITypeConverter> GetConverter(TypeId type);
    template <class T>
    std::shared_ptr<ITypeConverter> GetConverter() {
        Engine::Reflection::ValueTypes::Note<T>();
        return GetConverter(Engine::Reflection::TypeIdOf<T>());
    }

    const Engine::Reflection::TypeRegistry& Registry() const { return *registry_; }

private:
    std::shared_ptr<ITypeConverter> Find(TypeId type) const;
    // Stores a made converter unless another thread stored one first; answers
    // the one kept.
    std::shared_ptr<ITypeConverter> Store(TypeId type, std::shared_ptr<ITypeConverter> made);

    const Engine::Reflection::TypeRegistry* registry_;
    mutable std::mutex mutex_;
    std::unordered_map<TypeId, std::shared_ptr<ITypeConverter>> typeConverters_;
};

}  // namespace Blueprints
