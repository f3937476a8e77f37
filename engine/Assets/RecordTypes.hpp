#pragma once
// The name -> reader table that turns JSON into typed records: configuration
// records of the resources folder and data assets of the catalog.
//
// A record type registers once, with the name its JSON entries use and the
// bases (interfaces) an entry of it may stand for in an interface-typed list:
//
//     RecordTypes::Register<BlueprintConfig, IGameConfig>("BlueprintConfig",
//         [](const nlohmann::ordered_json& json, BlueprintConfig& record) {
//             record.isResourceMode = json.value("isResourceMode", record.isResourceMode);
//         });
//
// Reading builds a default-constructed record (so missing members keep their
// defaults), hands it to the reader, then calls the record's enable hook,
// `OnEnable()`, when the type has one: a record read here is ready to use.
//
// An interface-typed list holds entries that name their type in the member
// "$type": [{"$type": "BlueprintConfig", "isResourceMode": true}, ...].
// ReadList<IGameConfig>(json) reads each entry through the table, in order. An
// entry naming an unknown type, or a type that does not stand for the list's
// type, is logged as an error and left empty (null), as is a JSON null entry
// (without a log); a reader's exception goes to the caller.
//
// The class registry can take over the resolution of type names with
// SetResolver: the resolver gets the entry's type name, the entry and the type
// the list holds, and answers the new record as a pointer to that type (or
// null when it cannot).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Core/Errors.hpp"
#include "engine/Text/Json.hpp"

namespace Engine::Assets {

class RecordTypes {
public:
    static constexpr const char* TypeMember = "$type";

    template <class T>
    using Reader = std::function<void(const nlohmann::ordered_json& json, T& record)>;
    // Builds a record of the named type from the entry and answers it as a
    // pointer to the type `as` (a std::shared_ptr<as> held in the void pointer).
    using Resolver = std::function<std::shared_ptr<void>(
        std::string_view typeName, const nlohmann::ordered_json& entry, std::type_index as)>;

    // Registers T under name; an entry of T may stand for T and each of Bases.
    // Throws DuplicateKeyException when the name or the type is taken.
    template <class T, class... Bases>
    static void Register(std::string name, Reader<T> read) {
        static_assert((std::is_base_of_v<Bases, T> && ...), "each base must be a base of the record type");
        static_assert(std::is_default_constructible_v<T>, "a record type needs a default constructor");
        Entry entry;
        entry.Name = std::move(name);
        entry.Type = typeid(T);
        entry.Create = [read = std::move(read)](const nlohmann::ordered_json& json) -> std::shared_ptr<void> {
            auto record = std::make_shared<T>();
            if (read) read(json, *record);
            if constexpr (requires(T & r) { r.OnEnable(); }) record->OnEnable();
            return record;
        };
        entry.Casts.push_back({typeid(T), [](const std::shared_ptr<void>& p) { return p; }});
        (entry.Casts.push_back({typeid(Bases),
                                [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
                                    return std::shared_ptr<Bases>(std::static_pointer_cast<T>(p));
                                }}),
         ...);
        Add(std::move(entry));
    }

    // Registers a type that declares its field list: entries are read by the
    // engine's JSON mapping (members by name, missing ones keep defaults).
    template <class T, class... Bases>
    static void RegisterFields(std::string name) {
        Register<T, Bases...>(std::move(name), [](const nlohmann::ordered_json& json, T& record) {
            Json::PopulateFromValue(json, record);
        });
    }

    static bool IsRegistered(std::string_view name);
    template <class T>
    static bool IsRegistered() {
        return IsRegistered(std::type_index(typeid(T)));
    }
    static bool IsRegistered(std::type_index type);
    // The registered name of a type; "" when it is not registered.
    static std::string NameOf(std::type_index type);

    // A new T read from json, its enable hook run. Throws InvalidOperationException
    // when T is not registered; a reader's exception passes through.
    template <class T>
    static std::shared_ptr<T> Read(const nlohmann::ordered_json& json) {
        return std::static_pointer_cast<T>(ReadExact(typeid(T), json));
    }
    // An entry that names its type, as a T; null for a null entry or (logged)
    // an unknown type or one that is not a T.
    template <class T>
    static std::shared_ptr<T> ReadEntry(const nlohmann::ordered_json& entry) {
        return std::static_pointer_cast<T>(ReadNamed(entry, typeid(T)));
    }
    // Every entry of an array, in order (empty for anything but an array).
    template <class T>
    static std::vector<std::shared_ptr<T>> ReadList(const nlohmann::ordered_json& array) {
        std::vector<std::shared_ptr<T>> list;
        if (!array.is_array()) return list;
        list.reserve(array.size());
        for (const auto& entry : array) list.push_back(ReadEntry<T>(entry));
        return list;
    }

    // Replaces the table's name resolution; an empty resolver restores it.
    static void SetResolver(Resolver resolver);
    // Forgets every registration and the resolver.
    static void ResetForTests();

private:
    struct Cast {
        std::type_index To;
        std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> Apply;
    };
    struct Entry {
        std::string Name;
        std::type_index Type{typeid(void)};
        std::function<std::shared_ptr<void>(const nlohmann::ordered_json&)> Create;
        std::vector<Cast> Casts;
    };

    struct State;
    static State& GetState();
    static void Add(Entry entry);
    static std::shared_ptr<void> ReadExact(std::type_index type, const nlohmann::ordered_json& json);
    static std::shared_ptr<void> ReadNamed(const nlohmann::ordered_json& entry, std::type_index as);
};

}  // namespace Engine::Assets
