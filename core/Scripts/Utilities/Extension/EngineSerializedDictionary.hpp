#pragma once
// A dictionary whose content survives the engine's serialisation of the object
// that holds it: before the object is written, the pairs are mirrored into two
// stored lists (keyData, valueData); after it is read back, the dictionary is
// rebuilt from them. Between the two hooks the lists are not kept in step.
//
// It is abstract: derive a class with fixed key and value types,
//     class ScoreTable : public EngineSerializedDictionary<std::string, int> {};
// The serialiser calls OnBeforeSerialize before writing and OnAfterDeserialize
// after reading. The two lists are its field list, so the engine's JSON mapping
// (engine/Text/Json.hpp) stores them as {"keyData": [...], "valueData": [...]}
// and runs both hooks; to_json and from_json below write and read the same two
// lists for code that uses nlohmann directly (without the hooks).
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Tarnwell::Scripts::Utilities::Extension {

template <typename TKey, typename TValue>
class EngineSerializedDictionary : public Engine::OrderedMap<TKey, TValue> {
public:
    using SerializedKeyType = TKey;
    using SerializedValueType = TValue;

    // Before save: the lists become the dictionary's pairs, in its enumeration order.
    void OnBeforeSerialize() {
        keyData_.clear();
        valueData_.clear();
        for (const auto& [key, value] : *this) {
            keyData_.push_back(key);
            valueData_.push_back(value);
        }
    }

    // After load: the dictionary becomes the pairs of the lists, position by
    // position up to the shorter list; a repeated key takes its last value. An
    // absent key is a null-argument error; the pairs set before it stay. The lists
    // are left as loaded.
    void OnAfterDeserialize() {
        this->Clear();
        const std::size_t count = std::min(keyData_.size(), valueData_.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (Collections::IsAbsent(keyData_[i])) throw Collections::NullArgument("key");
            this->Set(keyData_[i], valueData_[i]);
        }
    }

    // The stored fields, for the serialiser.
    std::vector<TKey>& KeyData() { return keyData_; }
    const std::vector<TKey>& KeyData() const { return keyData_; }
    std::vector<TValue>& ValueData() { return valueData_; }
    const std::vector<TValue>& ValueData() const { return valueData_; }

protected:
    EngineSerializedDictionary() = default;
    EngineSerializedDictionary(const EngineSerializedDictionary&) = default;
    EngineSerializedDictionary(EngineSerializedDictionary&&) noexcept = default;
    EngineSerializedDictionary& operator=(const EngineSerializedDictionary&) = default;
    EngineSerializedDictionary& operator=(EngineSerializedDictionary&&) noexcept = default;
    ~EngineSerializedDictionary() = default;

private:
    std::vector<TKey> keyData_;
    std::vector<TValue> valueData_;

    TAPPEL_FIELDS(EngineSerializedDictionary,
                  ::Engine::Reflection::MakeField<Self>("keyData", &Self::keyData_),
                  ::Engine::Reflection::MakeField<Self>("valueData", &Self::valueData_))
};

// Whether T is (derived from) an EngineSerializedDictionary.
template <typename T, typename = void>
inline constexpr bool IsEngineSerializedDictionary = false;
template <typename T>
inline constexpr bool IsEngineSerializedDictionary<
    T, std::void_t<typename T::SerializedKeyType, typename T::SerializedValueType>> =
    std::is_base_of_v<
        EngineSerializedDictionary<typename T::SerializedKeyType, typename T::SerializedValueType>, T>;

// The two stored lists as {"keyData": [...], "valueData": [...]}, as they stand
// (the serialiser calls OnBeforeSerialize first).
template <typename TKey, typename TValue>
void to_json(nlohmann::ordered_json& json, const EngineSerializedDictionary<TKey, TValue>& dictionary) {
    json = nlohmann::ordered_json::object();
    json["keyData"] = dictionary.KeyData();
    json["valueData"] = dictionary.ValueData();
}

// Reads the two lists; a missing member leaves its list as it was (the serialiser
// calls OnAfterDeserialize afterwards).
template <typename TKey, typename TValue>
void from_json(const nlohmann::ordered_json& json, EngineSerializedDictionary<TKey, TValue>& dictionary) {
    if (!json.is_object()) return;
    if (auto found = json.find("keyData"); found != json.end() && !found->is_null())
        dictionary.KeyData() = found->template get<std::vector<TKey>>();
    if (auto found = json.find("valueData"); found != json.end() && !found->is_null())
        dictionary.ValueData() = found->template get<std::vector<TValue>>();
}

}  // namespace Tarnwell::Scripts::Utilities::Extension

// Conversions through nlohmann's own entry points (json = table, json.get<Table>())
// use the two lists too, not the dictionary's pairs.
template <typename T>
struct nlohmann::adl_serializer<
    T, std::enable_if_t<Tarnwell::Scripts::Utilities::Extension::IsEngineSerializedDictionary<T>>> {
    static void to_json(nlohmann::ordered_json& json, const T& dictionary) {
        Tarnwell::Scripts::Utilities::Extension::to_json(json, dictionary);
    }
    static void from_json(const nlohmann::ordered_json& json, T& dictionary) {
        Tarnwell::Scripts::Utilities::Extension::from_json(json, dictionary);
    }
};
