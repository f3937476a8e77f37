/*
 * Finds the converter for a type id, making one from the type's shape when there is no entry. The
 * constructor fills the map with the built-in entries; GetConverter looks there first, then
 * chooses by the ValueType of the id and may keep the result through Store. The mutex guards
 * single map operations, not a whole lookup, so entries can change between the steps of
 * GetConverter.
 */
#include "core/Scripts/Blueprints/Converters/TypeConverterCache.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "core/Scripts/Blueprints/Converters/ByteArrayConverter.hpp"
#include "core/Scripts/Blueprints/Converters/CollectionConverters.hpp"
#include "core/Scripts/Blueprints/Converters/DateConverters.hpp"
#include "core/Scripts/Blueprints/Converters/EnumConverter.hpp"
#include "core/Scripts/Blueprints/Converters/IdentifierConverters.hpp"
#include "core/Scripts/Blueprints/Converters/NullableConverter.hpp"
#include "core/Scripts/Blueprints/Converters/ReadOnlyCollection.hpp"
#include "core/Scripts/Blueprints/Converters/ScalarConverters.hpp"
#include "core/Scripts/Blueprints/Converters/Uri.hpp"
#include "core/Scripts/Blueprints/Converters/VectorConverters.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/Guid.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/DateTimeOffset.hpp"

namespace Blueprints {

using Engine::Reflection::GenericDefinitionId;
using Engine::Reflection::TypeIdOf;
using Engine::Reflection::ValueTypeKind;
using Engine::Reflection::ValueTypes;

TypeConverterCache::TypeConverterCache(const Engine::Reflection::TypeRegistry& registry)
    : registry_(&registry) {
    const auto& r = registry;
    AddConverter<bool>(std::make_shared<BooleanConverter>(r));
    AddConverter<std::uint8_t>(std::make_shared<ByteConverter>(r));
    AddConverter<std::vector<std::uint8_t>>(std::make_shared<ByteArrayConverter>(
        ByteArrayConverterOptions::Hexadecimal | ByteArrayConverterOptions::HexInclude0x, r));
    AddConverter<char>(std::make_shared<CharConverter>(r));
    AddConverter<Engine::DateTime>(std::make_shared<DateConverter>("o"));
    AddConverter<Engine::DateTimeOffset>(std::make_shared<DateTimeOffsetConverter>(r));
    AddConverter<long double>(std::make_shared<DecimalConverter>(r));
    AddConverter<double>(std::make_shared<DoubleConverter>(r));
    AddConverter<float>(std::make_shared<SingleConverter>(r));
    AddConverter<Engine::Guid>(std::make_shared<GuidConverter>(r));
    AddConverter<std::int16_t>(std::make_shared<Int16Converter>(r));
    AddConverter<std::int32_t>(std::make_shared<Int32Converter>(r));
    AddConverter<std::int64_t>(std::make_shared<Int64Converter>(r));
    AddConverter<std::int8_t>(std::make_shared<SByteConverter>(r));
    AddConverter<std::string>(std::make_shared<StringConverter>(r));
    AddConverter<std::uint16_t>(std::make_shared<UInt16Converter>(r));
    AddConverter<std::uint32_t>(std::make_shared<UInt32Converter>(r));
    AddConverter<std::uint64_t>(std::make_shared<UInt64Converter>(r));
    AddConverter<Uri>(std::make_shared<UriConverter>(r));
    // The key is the template itself, not an instance of it: ReadOnlyCollection<int> has no entry
    // of its own and is led here by GenericDefinition in GetConverter.
    AddConverter(GenericDefinitionId<ReadOnlyCollection>(),
                 std::make_shared<ReadonlyCollectionConverter>(*this));
    // GetConverter tests for the vectors only once a shape is found, so their ids must be noted;
    // otherwise a lookup by bare id could end in the JSON fallback.
    ValueTypes::Note<Engine::Vector2>();
    ValueTypes::Note<Engine::Vector3>();
}

void TypeConverterCache::AddConverter(TypeId type, std::shared_ptr<ITypeConverter> typeConverter) {
    if (type == Engine::Reflection::NoType())
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'type')");
    if (typeConverter == nullptr)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'typeConverter')");
    std::lock_guard lock(mutex_);
    // Replacing an entry does not reach converters built on the old one: a stored
    // NullableConverter for std::optional<int> keeps the int converter it took when it was made.
    typeConverters_[type] = std::move(typeConverter);
}

void TypeConverterCache::RemoveConverter(TypeId type) {
    if (type == Engine::Reflection::NoType())
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'type')");
    std::lock_guard lock(mutex_);
    // Removing an absent type does nothing. A later lookup of a removed one goes by its shape
    // again, so a list type gets a fresh ListGenericConverter.
    typeConverters_.erase(type);
}

std::shared_ptr<ITypeConverter> TypeConverterCache::Find(TypeId type) const {
    std::lock_guard lock(mutex_);
    auto found = typeConverters_.find(type);
    return found == typeConverters_.end() ? nullptr : found->second;
}

std::shared_ptr<ITypeConverter> TypeConverterCache::Store(TypeId type, std::shared_ptr<ITypeConverter> made) {
    std::lock_guard lock(mutex_);
    // emplace leaves an existing entry alone, so when two threads make a converter for the same
    // type, or AddConverter came in between, the caller gets the one already there.
    return typeConverters_.emplace(type, std::move(made)).first->second;
}

std::shared_ptr<ITypeConverter> TypeConverterCache::GetConverter(TypeId type) {
    if (type == Engine::Reflection::NoType())
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'type')");
    if (auto found = Find(type)) return found;

    // Converters are made outside the lock: making one looks up the
    // converters of its parts.
    const auto* shape = ValueTypes::Find(type);
    if (shape != nullptr) {
        switch (shape->Kind) {
            case ValueTypeKind::Enum:
                // An enum looked up before this entry was added already has its own EnumConverter
                // stored, which the exact match finds first; the EnumBaseType converter has to be
                // added before such lookups.
                if (auto forEnums = Find(TypeIdOf<EnumBaseType>())) return forEnums;
                return Store(type, std::make_shared<EnumConverter>(type, *registry_));
            case ValueTypeKind::Optional:
                // The constructor calls GetConverter for T on this same thread, and std::mutex is
                // not recursive, so the lock must not be held here.
                return Store(type, std::make_shared<NullableConverter>(type, *this));
            case ValueTypeKind::FixedArray:
                return Store(type, std::make_shared<ArrayGenericConverter>(type, *this, ','));
            case ValueTypeKind::Map:
                return Store(type, std::make_shared<DictionaryGenericConverter>(type, *this, ',', ':'));
            case ValueTypeKind::List:
                return Store(type, std::make_shared<ListGenericConverter>(type, *this, ','));
            default:
                break;
        }
        if (type == TypeIdOf<Engine::Vector2>())
            return Store(type, std::make_shared<Vector2TextConverter>('|', *registry_));
        if (type == TypeIdOf<Engine::Vector3>())
            return Store(type, std::make_shared<Vector3TextConverter>('|', *registry_));
        if (shape->Kind == ValueTypeKind::Tuple && shape->Arguments.size() == 2)
            return Store(type, std::make_shared<PairGenericConverter>(type, *this, ':'));
        if (shape->Kind == ValueTypeKind::Tuple && shape->Arguments.size() == 3)
            return Store(type, std::make_shared<Tuple3GenericConverter>(type, *this, ':'));
        if (shape->GenericDefinition) {
            // One object serves every instance of the template, and as the instance is not stored,
            // a replaced template entry counts at the next lookup.
            if (auto forTemplate = Find(*shape->GenericDefinition)) return forTemplate;
        }
        if (shape->Kind == ValueTypeKind::Set) return std::make_shared<EnumerableConverter>(*registry_);
    }
    // Also reached when the id has no shape. As nothing is stored, a type noted later gets the
    // converter of its shape on the next lookup.
    return std::make_shared<DefaultTypeConverter>(*registry_);
}

}  // namespace Blueprints
