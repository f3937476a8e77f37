/*
 * Reads and writes collections in cells as plain separated text. The generic converters check
 * their type's ValueType once, in the constructor, and keep it together with the item converters
 * from the cache. Conversion then splits the text, hands the pieces to those converters and puts
 * the results together through Compose or, in ConvertInto, builds the container directly in the
 * caller's storage. Writing, where a converter supports it here, decomposes the value and joins
 * the item texts with the same separator.
 */
#include "core/Scripts/Blueprints/Converters/CollectionConverters.hpp"

#include <string>

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/Converters/TypeConverterCache.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/Json.hpp"

namespace Blueprints {

using Engine::Reflection::ValueTypeKind;
using Engine::Reflection::ValueTypes;

namespace {

// Checks once what the converters rely on later: the kind, the number of type arguments, and that
// Compose and Decompose exist, so that these can be called without a test. The generic converters
// store the returned pointer, so the table entry has to outlive them.
const ValueType* ShapeOf(TypeId type, ValueTypeKind kind, std::size_t arguments) {
    const ValueType* shape = ValueTypes::Find(type);
    if (shape == nullptr || shape->Kind != kind || shape->Arguments.size() != arguments ||
        shape->Compose == nullptr || shape->Decompose == nullptr)
        throw Engine::ArgumentException("The converter does not fit the type.");
    return shape;
}

std::string Join(const std::vector<std::string>& texts, char separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += texts[i];
    }
    return joined;
}

// The result has one converter for each type argument, in the same order, so slot i of a tuple
// pairs with items[i] and shape.Arguments[i].
std::vector<std::shared_ptr<ITypeConverter>> ItemConverters(const ValueType& shape,
                                                            TypeConverterCache& cache) {
    std::vector<std::shared_ptr<ITypeConverter>> converters;
    for (TypeId item : shape.Arguments) converters.push_back(cache.GetConverter(item));
    return converters;
}

// Empty text is no tuple at all, an empty std::any, while too few parts is an error. Surplus parts
// are dropped: for a pair split at ',', "1,2,3" gives 1 and 2. The parts are views into text, so
// they are used up before the call returns.
std::any ReadTuple(std::string_view text, const ValueType& shape,
                   const std::vector<std::shared_ptr<ITypeConverter>>& items, char separator) {
    if (text.empty()) return {};
    const auto parts = SplitPlain(text, separator);
    if (parts.size() < items.size())
        throw Engine::FormatException(
            "The text '" + std::string(text) + "' holds " + std::to_string(parts.size()) + " of the " +
            std::to_string(items.size()) + " parts separated by '" + std::string(1, separator) + "'.");
    std::vector<std::any> values;
    for (std::size_t i = 0; i < items.size(); ++i)
        values.push_back(items[i]->ConvertFromString(parts[i], shape.Arguments[i]));
    return shape.Compose(values);
}

std::string WriteTuple(const std::any& value, const ValueType& shape,
                       const std::vector<std::shared_ptr<ITypeConverter>>& items, char separator) {
    const auto parts = shape.Decompose(value);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < parts.size(); ++i)
        texts.push_back(items[i]->ConvertToString(parts[i], shape.Arguments[i]));
    return Join(texts, separator);
}

// Empty text must skip the split, because SplitPlain gives one empty part for it and the container
// would then hold one item instead of none.
std::any ReadItems(std::string_view text, const ValueType& shape, const ITypeConverter& element,
                   char separator) {
    std::vector<std::any> values;
    if (!text.empty()) {
        for (std::string_view item : SplitPlain(text, separator))
            values.push_back(element.ConvertFromString(item, shape.Arguments.front()));
    }
    return shape.Compose(values);
}

}  // namespace

// Returns one part more than there are separators, with no quoting or escaping: "a,,b" gives "a",
// "" and "b", and "a," gives "a" and "". After a trailing separator start equals the size of the
// text, for which substr returns an empty view.
std::vector<std::string_view> SplitPlain(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// ---- ArrayGenericConverter ----

ArrayGenericConverter::ArrayGenericConverter(TypeId type, TypeConverterCache& cache, char delimiter)
    : DefaultTypeConverter(cache.Registry()),
      delimiter(delimiter),
      shape_(ShapeOf(type, ValueTypeKind::FixedArray, 1)) {
    element_ = cache.GetConverter(shape_->Arguments.front());
}

std::any ArrayGenericConverter::ConvertFromString(std::string_view text, TypeId) const {
    // An empty cell leaves the array without a value, unlike the list converter, which makes an
    // empty list of it.
    if (text.empty()) return {};
    return ReadItems(text, *shape_, *element_, delimiter);
}

// ---- ListGenericConverter ----

ListGenericConverter::ListGenericConverter(TypeId type, TypeConverterCache& cache, char delimiter)
    : DefaultTypeConverter(cache.Registry()),
      delimiter(delimiter),
      shape_(ShapeOf(type, ValueTypeKind::List, 1)) {
    element_ = cache.GetConverter(shape_->Arguments.front());
    elementShape_ = ValueTypes::Find(shape_->Arguments.front());
    // Looked up once here so that ConvertInto need not do so for each item.
    if (elementShape_ != nullptr) elementDirect_ = DirectReadOf(*element_, *elementShape_);
}

// Fills the caller's list in place and skips the vector of std::any that ConvertFromString builds.
// This needs the exact type and both Append and Reset; otherwise the base class takes over. Reset
// runs before the empty test, so an empty cell also clears what storage held. If an item fails to
// parse, the items appended before it remain.
void ListGenericConverter::ConvertInto(std::string_view text, const ValueType& type, void* storage) const {
    if (type.Id != shape_->Id || shape_->Append == nullptr || shape_->Reset == nullptr)
        return DefaultTypeConverter::ConvertInto(text, type, storage);
    shape_->Reset(storage);
    if (text.empty()) return;
    if (shape_->Reserve) {
        std::size_t count = 1;
        // The comparison adds 0 or 1, so "a,b,c" counts 1 + 2 = 3 items.
        for (char c : text) count += c == delimiter;
        shape_->Reserve(storage, count);
    }
    ForEachItem(text, delimiter, [&](std::string_view item) {
        ReadCell(item, elementDirect_, *element_, *elementShape_, shape_->Append(storage));
    });
}

std::any ListGenericConverter::ConvertFromString(std::string_view text, TypeId) const {
    return ReadItems(text, *shape_, *element_, delimiter);
}

std::string ListGenericConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (!value.has_value()) return {};
    if (value.type() != shape_->Id) return DefaultTypeConverter::ConvertToString(value, type);
    std::vector<std::string> texts;
    for (const auto& item : shape_->Decompose(value))
        texts.push_back(element_->ConvertToString(item, shape_->Arguments.front()));
    return Join(texts, delimiter);
}

// ---- DictionaryGenericConverter ----

DictionaryGenericConverter::DictionaryGenericConverter(TypeId type, TypeConverterCache& cache,
                                                       char delimiterItem, char delimiterPair)
    : DefaultTypeConverter(cache.Registry()),
      delimiterItem(delimiterItem),
      delimiterPair(delimiterPair),
      shape_(ShapeOf(type, ValueTypeKind::Map, 2)) {
    key_ = cache.GetConverter(shape_->Arguments[0]);
    value_ = cache.GetConverter(shape_->Arguments[1]);
    keyShape_ = ValueTypes::Find(shape_->Arguments[0]);
    valueShape_ = ValueTypes::Find(shape_->Arguments[1]);
    if (keyShape_ != nullptr) keyDirect_ = DirectReadOf(*key_, *keyShape_);
    if (valueShape_ != nullptr) valueDirect_ = DirectReadOf(*value_, *valueShape_);
}

std::pair<std::string_view, std::string_view> DictionaryGenericConverter::SplitEntry(
    std::string_view entry) const {
    // A byte loop, as ForEachItem: entries are short.
    std::size_t first = 0;
    while (first < entry.size() && entry[first] != delimiterPair) ++first;
    if (first == entry.size())
        throw Engine::FormatException("The entry '" + Engine::Json::ExcerptText(entry) + "' has no '" +
                                      std::string(1, delimiterPair) + "' between its key and its value.");
    // A third part, after another separator, is not read.
    std::size_t second = first + 1;
    while (second < entry.size() && entry[second] != delimiterPair) ++second;
    // For "a:b:c" split at ':', first is 1 and second is 3, so the value has 3 - 1 - 1 = 1
    // character, "b". "a:" gives an empty value and ":b" an empty key, both accepted here.
    return {entry.substr(0, first), entry.substr(first + 1, second - first - 1)};
}

namespace {

[[noreturn]] void ThrowRepeatedKey(std::string_view key) {
    throw Engine::DuplicateKeyException("An item with the same key has already been added. Key: " +
                                        std::string(key));
}

}  // namespace

// Repeated keys are looked for twice. Comparing the texts here, before conversion, lets the error
// quote the key; keys that differ as text but convert to equal values come to light in Compose,
// whose exception is replaced by one without a key.
std::any DictionaryGenericConverter::ConvertFromString(std::string_view text, TypeId) const {
    std::vector<std::any> parts;
    std::vector<std::string_view> keys;
    if (!text.empty()) {
        ForEachItem(text, delimiterItem, [&](std::string_view entry) {
            const auto [key, value] = SplitEntry(entry);
            for (std::string_view seen : keys)
                if (seen == key) ThrowRepeatedKey(key);
            keys.push_back(key);
            parts.push_back(key_->ConvertFromString(key, shape_->Arguments[0]));
            parts.push_back(value_->ConvertFromString(value, shape_->Arguments[1]));
        });
    }
    try {
        return shape_->Compose(parts);
    } catch (const Engine::DuplicateKeyException&) {
        throw Engine::DuplicateKeyException("An item with the same key has already been added.");
    }
}

// Builds the map in place: read the key, emplace it, then read the value into the slot that
// Emplace returns. A null slot means the converted key is already there, so no list of seen texts
// is kept as in ConvertFromString. Reset comes before the empty test so that an empty cell clears
// the old entries.
void DictionaryGenericConverter::ConvertInto(std::string_view text, const ValueType& type,
                                             void* storage) const {
    if (type.Id != shape_->Id || shape_->Emplace == nullptr || shape_->Reset == nullptr ||
        keyShape_->MakeShared == nullptr)
        return DefaultTypeConverter::ConvertInto(text, type, storage);
    shape_->Reset(storage);
    if (text.empty()) return;
    // The key of each entry is read into one scratch object (a plain local for
    // the common text keys) and moved into the map.
    std::string textKey;
    std::shared_ptr<void> otherKey;
    void* key = &textKey;
    // The void pointer must point at an object of the key's own type, so textKey serves
    // std::string alone, and otherKey owns a scratch object of another type until the function
    // ends.
    if (keyShape_->Id != Engine::Reflection::TypeIdOf<std::string>()) {
        otherKey = keyShape_->MakeShared();
        key = otherKey.get();
    }
    ForEachItem(text, delimiterItem, [&](std::string_view entry) {
        const auto [keyText, valueText] = SplitEntry(entry);
        ReadCell(keyText, keyDirect_, *key_, *keyShape_, key);
        void* slot = shape_->Emplace(storage, key);
        if (slot == nullptr) ThrowRepeatedKey(keyText);
        ReadCell(valueText, valueDirect_, *value_, *valueShape_, slot);
    });
}

std::string DictionaryGenericConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (!value.has_value()) return {};
    if (value.type() != shape_->Id) return DefaultTypeConverter::ConvertToString(value, type);
    const auto parts = shape_->Decompose(value);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        texts.push_back(key_->ConvertToString(parts[i], shape_->Arguments[0]) + delimiterPair +
                        value_->ConvertToString(parts[i + 1], shape_->Arguments[1]));
    return Join(texts, delimiterItem);
}

// ---- Pair and triple ----

PairGenericConverter::PairGenericConverter(TypeId type, TypeConverterCache& cache, char delimiterPair)
    : DefaultTypeConverter(cache.Registry()),
      delimiterPair(delimiterPair),
      shape_(ShapeOf(type, ValueTypeKind::Tuple, 2)) {
    items_ = ItemConverters(*shape_, cache);
}

std::any PairGenericConverter::ConvertFromString(std::string_view text, TypeId) const {
    return ReadTuple(text, *shape_, items_, delimiterPair);
}

std::string PairGenericConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (!value.has_value()) return {};
    if (value.type() != shape_->Id) return DefaultTypeConverter::ConvertToString(value, type);
    return WriteTuple(value, *shape_, items_, delimiterPair);
}

Tuple3GenericConverter::Tuple3GenericConverter(TypeId type, TypeConverterCache& cache, char delimiterPair)
    : DefaultTypeConverter(cache.Registry()),
      delimiterPair(delimiterPair),
      shape_(ShapeOf(type, ValueTypeKind::Tuple, 3)) {
    items_ = ItemConverters(*shape_, cache);
}

std::any Tuple3GenericConverter::ConvertFromString(std::string_view text, TypeId) const {
    return ReadTuple(text, *shape_, items_, delimiterPair);
}

std::string Tuple3GenericConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (!value.has_value()) return {};
    // Decompose expects the tuple type of shape_, so a std::any with other content goes to the
    // base class.
    if (value.type() != shape_->Id) return DefaultTypeConverter::ConvertToString(value, type);
    return WriteTuple(value, *shape_, items_, delimiterPair);
}

// ---- ReadonlyCollectionConverter ----

std::any ReadonlyCollectionConverter::ConvertFromString(std::string_view text, TypeId type) const {
    // Shape and item converter are looked up on each call, because the type comes with the call
    // and is not fixed at construction. Empty text gives an empty list here, through ReadItems.
    const ValueType* shape = ShapeOf(type, ValueTypeKind::ReadOnlyList, 1);
    const auto element = cache_->GetConverter(shape->Arguments.front());
    return ReadItems(text, *shape, *element, ',');
}

std::string ReadonlyCollectionConverter::ConvertToString(const std::any&, TypeId) const {
    throw NotImplementedException();
}

// ---- EnumerableConverter ----

std::any EnumerableConverter::ConvertFromString(std::string_view, TypeId) const {
    // Both directions throw the same message whatever the input, even for an empty cell.
    throw BlueprintException(NotSupportedMessage);
}

std::string EnumerableConverter::ConvertToString(const std::any&, TypeId) const {
    throw BlueprintException(NotSupportedMessage);
}

}  // namespace Blueprints
