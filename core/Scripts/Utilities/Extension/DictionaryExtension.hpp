#pragma once
// New dictionaries made from a read-only one (Copy, Merge, ToGeneric,
// ToStringVals), one value read as text (TryGetString) and a whole dictionary
// printed for logs (ToDebugString).
//
// A read-only dictionary is anything that enumerates key-value pairs
// (Engine::OrderedMap, std maps); an absent one is a null pointer. Every result
// is a new Engine::OrderedMap with default key equality, filled in the inputs'
// enumeration order, holding the same value objects as its inputs (shallow).
//
// This class lives in the namespace Utilities::Extension (outside Tarnwell):
// from inside Tarnwell::Scripts, name it ::Utilities::Extension::DictionaryExtension.
#include <concepts>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/TextForm.hpp"
#include "engine/Core/OrderedMap.hpp"

namespace Utilities::Extension::DictionaryExtension {

namespace Collections = Tarnwell::Scripts::Utilities::Collections;

template <typename M>
concept ReadOnlyDictionary = std::ranges::input_range<const M> &&
    requires(std::ranges::range_reference_t<const M> entry) {
    entry.first;
    entry.second;
};

template <ReadOnlyDictionary M>
using KeyOf = std::remove_cvref_t<decltype(std::ranges::begin(std::declval<const M&>())->first)>;
template <ReadOnlyDictionary M>
using ValueOf = std::remove_cvref_t<decltype(std::ranges::begin(std::declval<const M&>())->second)>;

template <ReadOnlyDictionary M>
using CopyOf = Engine::OrderedMap<KeyOf<M>, ValueOf<M>>;

// A new dictionary with every entry of source, in its enumeration order.
template <ReadOnlyDictionary M>
CopyOf<M> Copy(const M& source) {
    CopyOf<M> copy;
    for (const auto& entry : source) copy.Add(entry.first, entry.second);
    return copy;
}

// An absent source copies as a new empty dictionary.
template <ReadOnlyDictionary M>
CopyOf<M> Copy(const M* source) {
    return source ? Copy(*source) : CopyOf<M>();
}

// The union of source and the listed dictionaries; a key held by several keeps
// the value of the first input that holds it. Absent inputs are skipped; an
// absent list merges nothing. No input is changed.
template <ReadOnlyDictionary M>
CopyOf<M> Merge(const M* source, const std::vector<const M*>* dictionaries) {
    CopyOf<M> combined = Copy(source);
    if (!dictionaries) return combined;
    for (const M* member : *dictionaries) {
        if (!member) continue;
        // Keys are tested against the combined dictionary as it stood before this member.
        CopyOf<M> next = combined;
        for (const auto& entry : *member)
            if (!combined.ContainsKey(entry.first)) next.Add(entry.first, entry.second);
        combined = std::move(next);
    }
    return combined;
}

template <ReadOnlyDictionary M>
CopyOf<M> Merge(const M* source, std::initializer_list<const std::type_identity_t<M>*> dictionaries) {
    const std::vector<const M*> list(dictionaries);
    return Merge(source, &list);
}

template <ReadOnlyDictionary M>
CopyOf<M> Merge(const M& source, std::initializer_list<const std::type_identity_t<M>*> dictionaries) {
    return Merge(&source, dictionaries);
}

// Keys as their text form, values boxed as general objects. Two keys with the
// same text form are the duplicate-key error (no partial result).
template <ReadOnlyDictionary M>
Engine::OrderedMap<std::string, Collections::BoxedValue> ToGeneric(const M& source) {
    Engine::OrderedMap<std::string, Collections::BoxedValue> generic;
    for (const auto& entry : source)
        generic.Add(Collections::ToText(entry.first), Collections::BoxedValue(entry.second));
    return generic;
}

template <ReadOnlyDictionary M>
Engine::OrderedMap<std::string, Collections::BoxedValue> ToGeneric(const M* source) {
    return source ? ToGeneric(*source) : Engine::OrderedMap<std::string, Collections::BoxedValue>();
}

// Keys and values as their text forms; an absent value stays absent.
template <ReadOnlyDictionary M>
Engine::OrderedMap<std::string, std::optional<std::string>> ToStringVals(const M& source) {
    Engine::OrderedMap<std::string, std::optional<std::string>> texts;
    for (const auto& entry : source) {
        std::optional<std::string> value;
        if (!Collections::IsAbsent(entry.second)) value = Collections::ToText(entry.second);
        texts.Add(Collections::ToText(entry.first), std::move(value));
    }
    return texts;
}

template <ReadOnlyDictionary M>
Engine::OrderedMap<std::string, std::optional<std::string>> ToStringVals(const M* source) {
    return source ? ToStringVals(*source) : Engine::OrderedMap<std::string, std::optional<std::string>>();
}

// The text form of the value under key; absent for a missing key, and for a key
// whose stored value is absent.
template <ReadOnlyDictionary M>
std::optional<std::string> TryGetString(const M& source, const std::string& key) {
    const auto* value = Collections::FindValue(source, key);
    if (!value) return std::nullopt;
    if constexpr (std::is_same_v<ValueOf<M>, Collections::BoxedValue>) {
        if (!value->HasValue()) return std::nullopt;
    } else if (Collections::IsAbsent(*value)) {
        return std::nullopt;
    }
    return Collections::ToText(*value);
}

// "{" + the entries as key=value joined by "," + "}"; absent keys and values
// write as empty text: {} for an empty dictionary, {a=1,b=} when b's value is absent.
template <ReadOnlyDictionary M>
std::string ToDebugString(const M& dictionary) {
    std::string text = "{";
    bool first = true;
    for (const auto& entry : dictionary) {
        if (!first) text += ",";
        first = false;
        text += Collections::ToText(entry.first) + "=" + Collections::ToText(entry.second);
    }
    return text + "}";
}

}  // namespace Utilities::Extension::DictionaryExtension
