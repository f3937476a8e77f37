#pragma once
// Cells holding several values: arrays, lists, maps, pairs and triples, read
// with single-character separators and the converters of their element, key,
// value and item types from the same cache. Separators split plainly: an item
// cannot hold its separator, and items are not trimmed.
#include <memory>
#include <vector>

#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"
#include "core/Scripts/Blueprints/Converters/DirectRead.hpp"

namespace Blueprints {

class TypeConverterCache;

// Splits at every separator, keeping empty items.
std::vector<std::string_view> SplitPlain(std::string_view text, char separator);

// Calls `each` with every item of SplitPlain, without building the list. A
// plain byte loop: cells hold a few short items, for which a library search
// per item costs more than it saves.
template <class F>
void ForEachItem(std::string_view text, char separator, F&& each) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        each(text.substr(start, i - start));
        start = i + 1;
    }
    each(text.substr(start));
}

// `std::array<T, N>`: items separated by `delimiter`, one element per item (a
// text with another count is an error); empty text is none. Writes JSON.
class ArrayGenericConverter : public DefaultTypeConverter {
public:
    ArrayGenericConverter(TypeId type, TypeConverterCache& cache, char delimiter);
    std::any ConvertFromString(std::string_view text, TypeId type) const override;

    const char delimiter;

private:
    const ValueType* shape_;
    std::shared_ptr<ITypeConverter> element_;
};

// Lists (`std::vector`, `std::deque`, `std::list`): items separated by
// `delimiter` into a new list of the member's own type; empty text is an
// empty list. Writes the items' texts joined by the delimiter.
class ListGenericConverter : public DefaultTypeConverter {
public:
    ListGenericConverter(TypeId type, TypeConverterCache& cache, char delimiter);
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;
    void ConvertInto(std::string_view text, const ValueType& type, void* storage) const override;

    const char delimiter;

private:
    const ValueType* shape_;
    const ValueType* elementShape_;
    std::shared_ptr<ITypeConverter> element_;
    DirectRead elementDirect_ = nullptr;
};

// Maps: entries separated by `delimiterItem`, each a key and a value separated
// by `delimiterPair`; empty text is an empty map; a repeated key or an entry
// without the pair separator is an error. Writes "key:value" entries joined.
class DictionaryGenericConverter : public DefaultTypeConverter {
public:
    DictionaryGenericConverter(TypeId type, TypeConverterCache& cache, char delimiterItem,
                               char delimiterPair);
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;
    void ConvertInto(std::string_view text, const ValueType& type, void* storage) const override;

    const char delimiterItem;
    const char delimiterPair;

private:
    // The entry's key and value texts; throws for an entry without the pair separator.
    std::pair<std::string_view, std::string_view> SplitEntry(std::string_view entry) const;

    const ValueType* shape_;
    const ValueType* keyShape_;
    const ValueType* valueShape_;
    std::shared_ptr<ITypeConverter> key_;
    std::shared_ptr<ITypeConverter> value_;
    DirectRead keyDirect_ = nullptr;
    DirectRead valueDirect_ = nullptr;
};

// Two-item tuples (`std::pair`, `std::tuple` of two): two parts separated by
// `delimiterPair`; a missing part is an error; empty text is none. Writes the
// items' texts joined by the separator.
class PairGenericConverter : public DefaultTypeConverter {
public:
    PairGenericConverter(TypeId type, TypeConverterCache& cache, char delimiterPair);
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    const char delimiterPair;

private:
    const ValueType* shape_;
    std::vector<std::shared_ptr<ITypeConverter>> items_;
};

// Three-item tuples, as PairGenericConverter.
class Tuple3GenericConverter : public DefaultTypeConverter {
public:
    Tuple3GenericConverter(TypeId type, TypeConverterCache& cache, char delimiterPair);
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    const char delimiterPair;

private:
    const ValueType* shape_;
    std::vector<std::shared_ptr<ITypeConverter>> items_;
};

// `Blueprints::ReadOnlyCollection<T>` of any T (registered for the template
// itself): the text read as a list with ","; empty text is an empty
// collection. Writing is not implemented.
class ReadonlyCollectionConverter : public ITypeConverter {
public:
    explicit ReadonlyCollectionConverter(TypeConverterCache& cache) : cache_(&cache) {}
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

private:
    TypeConverterCache* cache_;
};

// Sets and other sequences: not readable from or writable to one cell.
class EnumerableConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
    std::string ConvertToString(const std::any& value, TypeId type) const override;

    static constexpr const char* NotSupportedMessage =
        "Converting IEnumerable types is not supported for a single field. If you want to do this, create "
        "your "
        "own ITypeConverter and register it in the TypeConverterFactory by calling AddConverter.";
};

}  // namespace Blueprints
