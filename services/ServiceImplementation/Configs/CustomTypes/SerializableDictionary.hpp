#pragma once
// A dictionary that an asset stores as two parallel arrays, "keys" and
// "values". Before the asset is written the arrays are made from the entries
// in insertion order; after it is read the dictionary is rebuilt from them and
// the arrays are dropped. The engine's JSON mapping runs both hooks.
//
//     class ScoreTable : public SerializableDictionary<std::string, int> {};
//
// SerializableDictionaryBase lets the stored value differ from the value (a
// wrapper the asset format needs): override GetValue and SetValue.
//
// Arrays of different lengths (or only one of them) are a broken asset: the
// read logs an error and leaves the dictionary and the arrays as they were.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace ServiceImplementation::Configs::CustomTypes {

template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase : public Engine::OrderedMap<TKey, TValue> {
public:
    using StorageArray = std::vector<TValueStorage>;

    virtual ~SerializableDictionaryBase() = default;

    virtual void OnBeforeSerialize() {
        keys.emplace();
        values.emplace();
        keys->reserve(this->Count());
        values->resize(this->Count());
        std::size_t i = 0;
        for (const auto& [key, value] : *this) {
            keys->push_back(key);
            SetValue(*values, i, value);
            ++i;
        }
    }

    virtual void OnAfterDeserialize() {
        if (!keys.has_value() && !values.has_value()) return;
        if (!keys.has_value() || !values.has_value() || keys->size() != values->size()) {
            Engine::Console::LogError("A stored dictionary has " + CountText(keys) + " keys and " +
                                      CountText(values) + " values; it keeps its entries.");
            return;
        }
        this->Clear();
        for (std::size_t i = 0; i < keys->size(); ++i) this->Set((*keys)[i], GetValue(*values, i));
        keys.reset();
        values.reset();
    }

    // The stored arrays (absent outside the write and read steps).
    std::optional<std::vector<TKey>> keys;
    std::optional<StorageArray> values;

protected:
    SerializableDictionaryBase() = default;
    SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;

    virtual void SetValue(StorageArray& storage, std::size_t index, const TValue& value) = 0;
    virtual TValue GetValue(const StorageArray& storage, std::size_t index) = 0;

private:
    template <class V>
    static std::string CountText(const std::optional<V>& array) {
        return array.has_value() ? std::to_string(array->size()) : std::string("no");
    }

    TAPPEL_FIELDS(SerializableDictionaryBase, ::Engine::Reflection::MakeField<Self>("keys", &Self::keys),
                  ::Engine::Reflection::MakeField<Self>("values", &Self::values))
};

template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValue> {
    using Base = SerializableDictionaryBase<TKey, TValue, TValue>;

public:
    SerializableDictionary() = default;

protected:
    void SetValue(typename Base::StorageArray& storage, std::size_t index, const TValue& value) override {
        storage[index] = value;
    }
    TValue GetValue(const typename Base::StorageArray& storage, std::size_t index) override {
        return storage[index];
    }
};

}  // namespace ServiceImplementation::Configs::CustomTypes
