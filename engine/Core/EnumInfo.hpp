#pragma once
// Names of enum values. C++ has no reflection of enums, so each enum that needs
// names declares a table of its values once, next to the enum:
//
//     enum class Color { Red, Green, Blue };
//     TAPPEL_ENUM(Color, Red, Green, Blue)
//
// For a flag set, or to attach attributes to the enum type, write the hook by
// hand and chain onto the table:
//
//     inline auto TappelDescribeEnum(Color*) {
//         return TAPPEL_ENUM_VALUES(Color, Red, Green, Blue).Flags().WithAttribute(SomeAttribute{...});
//     }
//
// The hook is found by argument-dependent lookup, so it must sit in the enum's
// namespace (for an enum nested in a class: a friend function in that class).
// Values not listed have no name; they print as their decimal number.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Core/Errors.hpp"

namespace Engine {

template <typename E>
class EnumDeclaration {
    static_assert(std::is_enum_v<E>, "EnumDeclaration is for enum types");

public:
    struct Entry {
        E Value;
        std::string Name;
    };

    EnumDeclaration(std::string typeName, std::vector<Entry> entries)
        : typeName_(std::move(typeName)), entries_(std::move(entries)) {}

    // Marks the enum as a set of flags: a combination of values prints as its names.
    EnumDeclaration Flags() && {
        flags_ = true;
        return std::move(*this);
    }

    // Attaches an attribute object to the enum type; one per attribute type.
    template <typename A>
    EnumDeclaration WithAttribute(A attribute) && {
        for (const auto& held : attributes_)
            if (held.first == std::type_index(typeid(A)))
                throw InvalidOperationException("The attribute is already declared on the enum " + typeName_ +
                                                ".");
        attributes_.emplace_back(std::type_index(typeid(A)), std::make_shared<const A>(std::move(attribute)));
        return std::move(*this);
    }

    const std::string& TypeName() const { return typeName_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    bool IsFlags() const { return flags_; }

    template <typename A>
    const A* Attribute() const {
        for (const auto& held : attributes_)
            if (held.first == std::type_index(typeid(A))) return static_cast<const A*>(held.second.get());
        return nullptr;
    }

private:
    std::string typeName_;
    std::vector<Entry> entries_;
    bool flags_ = false;
    std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> attributes_;
};

// True when the enum has declared its table (TAPPEL_ENUM or a hand-written hook).
template <typename E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E* tag) {
    { TappelDescribeEnum(tag) } -> std::convertible_to<EnumDeclaration<E>>;
};

template <typename E>
class EnumInfo {
    static_assert(DeclaredEnum<E>, "declare the enum's values with TAPPEL_ENUM next to the enum");

public:
    using Underlying = std::underlying_type_t<E>;

    static const std::string& TypeName() { return Table().declaration.TypeName(); }
    static bool IsFlags() { return Table().declaration.IsFlags(); }

    static Underlying ToUnderlying(E value) { return static_cast<Underlying>(value); }
    static E FromUnderlying(Underlying value) { return static_cast<E>(value); }

    // Every declared value, in ascending order of the value (as an unsigned number),
    // and their names in the same order.
    static const std::vector<E>& Values() { return Table().values; }
    static const std::vector<std::string>& Names() { return Table().names; }

    // The declared name of exactly this value (the first declared, when several share it).
    static std::optional<std::string_view> NameOf(E value) {
        for (const auto& entry : Table().declaration.Entries())
            if (entry.Value == value) return std::string_view(entry.Name);
        return std::nullopt;
    }
    static bool IsDefined(E value) { return NameOf(value).has_value(); }

    // The value's text form: its declared name; for a flag set, the names of the
    // flags it combines; otherwise its decimal number.
    static std::string ToString(E value) {
        if (auto name = NameOf(value)) return std::string(*name);
        if (IsFlags()) return FlagNames(value);
        return Decimal(value);
    }

    // The value as flags: its own name when declared, else the names of the
    // declared flags it is made of, ascending, joined by ", "; the decimal number
    // when the declared flags do not make it up exactly.
    static std::string FlagNames(E value) {
        if (auto name = NameOf(value)) return std::string(*name);
        const auto& table = Table();
        Unsigned remaining = Bits(value);
        if (remaining == 0) return Decimal(value);
        std::vector<std::size_t> taken;
        for (std::size_t i = table.values.size(); i-- > 0;) {
            const Unsigned bits = Bits(table.values[i]);
            if (bits == 0 || (remaining & bits) != bits) continue;
            if (i > 0 && Bits(table.values[i - 1]) == bits)
                continue;  // an alias: the first declared name wins
            remaining = static_cast<Unsigned>(remaining - bits);
            taken.push_back(i);
            if (remaining == 0) break;
        }
        if (remaining != 0) return Decimal(value);
        std::string text;
        for (std::size_t k = taken.size(); k-- > 0;) {
            if (!text.empty()) text += ", ";
            text += table.names[taken[k]];
        }
        return text;
    }

    // Reads a declared name (case-sensitive) or the decimal number (sign and
    // surrounding white space allowed) of a declared value. A flag set also
    // reads any number of its underlying type and names separated by commas,
    // whose values are combined; other enums refuse both, since no value of
    // theirs is made of others.
    static std::optional<E> TryParse(std::string_view text) {
        E value{};
        if (TryParseInto(text, value)) return value;
        return std::nullopt;
    }
    // The same into `value`, left as it was when the text is not read (no
    // optional on the way: readers of large tables parse many cells).
    static bool TryParseInto(std::string_view text, E& value) {
        text = Trim(text);
        if (text.empty()) return false;
        if (IsNumberStart(text.front())) {
            const auto number = ParseNumber(text);
            if (!number || (!IsFlags() && !IsDefined(*number))) return false;
            value = *number;
            return true;
        }
        if (!IsFlags()) {
            const auto* entry = EntryNamed(text);
            if (entry == nullptr) return false;
            value = entry->Value;
            return true;
        }
        Unsigned combined = 0;
        while (true) {
            const std::size_t comma = text.find(',');
            const auto* entry = EntryNamed(Trim(text.substr(0, comma)));
            if (entry == nullptr) return false;
            combined = static_cast<Unsigned>(combined | Bits(entry->Value));
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        value = static_cast<E>(static_cast<Underlying>(combined));
        return true;
    }

    static E Parse(std::string_view text) {
        if (auto value = TryParse(text)) return *value;
        throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
    }

    // The value declared under exactly this name.
    static std::optional<E> ValueNamed(std::string_view name) {
        if (const auto* entry = EntryNamed(name)) return entry->Value;
        return std::nullopt;
    }

    // An attribute attached to the enum type, or nullptr.
    template <typename A>
    static const A* GetAttribute() {
        return Table().declaration.template Attribute<A>();
    }

private:
    using Unsigned = std::make_unsigned_t<Underlying>;

    struct Built {
        EnumDeclaration<E> declaration;
        std::vector<E> values;
        std::vector<std::string> names;
    };

    static const Built& Table() {
        static const Built built = [] {
            Built b{TappelDescribeEnum(static_cast<E*>(nullptr)), {}, {}};
            auto entries = b.declaration.Entries();
            std::stable_sort(entries.begin(), entries.end(),
                             [](const auto& x, const auto& y) { return Bits(x.Value) < Bits(y.Value); });
            for (const auto& entry : entries) {
                b.values.push_back(entry.Value);
                b.names.push_back(entry.Name);
            }
            return b;
        }();
        return built;
    }

    static Unsigned Bits(E value) { return static_cast<Unsigned>(static_cast<Underlying>(value)); }

    // The entry declared under exactly this name, or null. Names are short:
    // they are compared byte by byte rather than through a library call.
    static const typename EnumDeclaration<E>::Entry* EntryNamed(std::string_view name) {
        for (const auto& entry : Table().declaration.Entries()) {
            if (entry.Name.size() != name.size()) continue;
            std::size_t i = 0;
            while (i < name.size() && entry.Name[i] == name[i]) ++i;
            if (i == name.size()) return &entry;
        }
        return nullptr;
    }

    static std::string Decimal(E value) {
        if constexpr (std::is_signed_v<Underlying>)
            return std::to_string(static_cast<long long>(static_cast<Underlying>(value)));
        else
            return std::to_string(static_cast<unsigned long long>(static_cast<Underlying>(value)));
    }

    static bool IsSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
        return text;
    }
    static bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }

    static std::optional<E> ParseNumber(std::string_view text) {
        if (text.front() == '+') text.remove_prefix(1);
        // Read through a wide type so "-0" and out-of-range texts are handled alike.
        using Wide = std::conditional_t<std::is_signed_v<Underlying>, long long, unsigned long long>;
        Wide wide{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        if (wide < static_cast<Wide>(std::numeric_limits<Underlying>::min()) ||
            wide > static_cast<Wide>(std::numeric_limits<Underlying>::max()))
            return std::nullopt;
        return static_cast<E>(static_cast<Underlying>(wide));
    }
};

}  // namespace Engine

// Listing the names (up to 256) of an enum's values, for the TappelDescribeEnum hook.
#define TAPPEL_ENUM_PARENS ()
#define TAPPEL_ENUM_EXPAND(...) \
    TAPPEL_ENUM_EXPAND4(TAPPEL_ENUM_EXPAND4(TAPPEL_ENUM_EXPAND4(TAPPEL_ENUM_EXPAND4(__VA_ARGS__))))
#define TAPPEL_ENUM_EXPAND4(...) \
    TAPPEL_ENUM_EXPAND3(TAPPEL_ENUM_EXPAND3(TAPPEL_ENUM_EXPAND3(TAPPEL_ENUM_EXPAND3(__VA_ARGS__))))
#define TAPPEL_ENUM_EXPAND3(...) \
    TAPPEL_ENUM_EXPAND2(TAPPEL_ENUM_EXPAND2(TAPPEL_ENUM_EXPAND2(TAPPEL_ENUM_EXPAND2(__VA_ARGS__))))
#define TAPPEL_ENUM_EXPAND2(...) \
    TAPPEL_ENUM_EXPAND1(TAPPEL_ENUM_EXPAND1(TAPPEL_ENUM_EXPAND1(TAPPEL_ENUM_EXPAND1(__VA_ARGS__))))
#define TAPPEL_ENUM_EXPAND1(...) __VA_ARGS__
#define TAPPEL_ENUM_ENTRY(Enum, name) ::Engine::EnumDeclaration<Enum>::Entry{Enum::name, #name},
#define TAPPEL_ENUM_FOR_EACH(Enum, ...) \
    __VA_OPT__(TAPPEL_ENUM_EXPAND(TAPPEL_ENUM_FOR_EACH_STEP(Enum, __VA_ARGS__)))
#define TAPPEL_ENUM_FOR_EACH_STEP(Enum, name, ...) \
    TAPPEL_ENUM_ENTRY(Enum, name) __VA_OPT__(TAPPEL_ENUM_FOR_EACH_AGAIN TAPPEL_ENUM_PARENS(Enum, __VA_ARGS__))
#define TAPPEL_ENUM_FOR_EACH_AGAIN() TAPPEL_ENUM_FOR_EACH_STEP

// The table of an enum's values, by name: TAPPEL_ENUM_VALUES(Color, Red, Green, Blue).
#define TAPPEL_ENUM_VALUES(Enum, ...) \
    ::Engine::EnumDeclaration<Enum>(  \
        #Enum, std::vector<::Engine::EnumDeclaration<Enum>::Entry>{TAPPEL_ENUM_FOR_EACH(Enum, __VA_ARGS__)})

// Declares an enum's names; place it in the enum's namespace.
#define TAPPEL_ENUM(Enum, ...)                                         \
    inline ::Engine::EnumDeclaration<Enum> TappelDescribeEnum(Enum*) { \
        return TAPPEL_ENUM_VALUES(Enum, __VA_ARGS__);                  \
    }
