/*
 * Keeps one process-wide table of record types and builds records from JSON through it. Adding an
 * entry first checks, under the mutex, that its name and its type are both free. A read copies the
 * callbacks it needs under the same mutex, releases it, and then runs them. A read by static type
 * goes straight to that type's creator; a read by the name inside the JSON also needs a conversion
 * to the type the list holds, and a resolver, once set, takes over that second path.
 */
#include "engine/Assets/RecordTypes.hpp"

#include <algorithm>
#include <mutex>

#include "engine/Console/Console.hpp"

namespace Engine::Assets {

// Readers run outside the lock: a reader reads its nested entries through the table.
struct RecordTypes::State {
    std::mutex Mutex;
    std::vector<Entry> Entries;
    Resolver Resolve;
};

RecordTypes::State& RecordTypes::GetState() {
    static State state;
    return state;
}

void RecordTypes::Add(Entry entry) {
    State& state = GetState();
    std::lock_guard lock(state.Mutex);
    for (const Entry& existing : state.Entries) {
        if (existing.Name == entry.Name)
            throw DuplicateKeyException("A record type named '" + entry.Name + "' is already registered.");
        // The type must be as unique as the name, because ReadExact and NameOf search by type
        // while ReadNamed searches by name.
        if (existing.Type == entry.Type)
            throw DuplicateKeyException("The record type '" + entry.Name + "' is already registered as '" +
                                        existing.Name + "'.");
    }
    state.Entries.push_back(std::move(entry));
}

bool RecordTypes::IsRegistered(std::string_view name) {
    State& state = GetState();
    std::lock_guard lock(state.Mutex);
    return std::any_of(state.Entries.begin(), state.Entries.end(),
                       [name](const Entry& e) { return e.Name == name; });
}

bool RecordTypes::IsRegistered(std::type_index type) {
    State& state = GetState();
    std::lock_guard lock(state.Mutex);
    return std::any_of(state.Entries.begin(), state.Entries.end(),
                       [type](const Entry& e) { return e.Type == type; });
}

std::string RecordTypes::NameOf(std::type_index type) {
    State& state = GetState();
    std::lock_guard lock(state.Mutex);
    for (const Entry& entry : state.Entries)
        if (entry.Type == type) return entry.Name;
    return {};
}

std::shared_ptr<void> RecordTypes::ReadExact(std::type_index type, const nlohmann::ordered_json& json) {
    // A copy rather than a pointer into the table: once the lock is released, a registration may
    // reallocate Entries while the creator is still running.
    std::function<std::shared_ptr<void>(const nlohmann::ordered_json&)> create;
    {
        State& state = GetState();
        std::lock_guard lock(state.Mutex);
        for (const Entry& entry : state.Entries)
            if (entry.Type == type) create = entry.Create;
    }
    if (!create) throw InvalidOperationException("The record type has not been registered with RecordTypes.");
    return create(json);
}

std::shared_ptr<void> RecordTypes::ReadNamed(const nlohmann::ordered_json& entry, std::type_index as) {
    if (entry.is_null()) return nullptr;
    // Anything but an object counts as untyped, so 5, [] and {"$type": 3} all end in the log
    // below.
    const auto member = entry.is_object() ? entry.find(TypeMember) : entry.end();
    if (member == entry.end() || !member->is_string()) {
        Console::LogError(std::string("A list entry does not name its type in \"") + TypeMember +
                          "\": " + entry.dump());
        return nullptr;
    }
    const std::string typeName = member->get<std::string>();

    Resolver resolve;
    std::function<std::shared_ptr<void>(const nlohmann::ordered_json&)> create;
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast;
    bool known = false;
    {
        State& state = GetState();
        std::lock_guard lock(state.Mutex);
        resolve = state.Resolve;
        for (const Entry& candidate : state.Entries) {
            if (candidate.Name != typeName) continue;
            known = true;
            create = candidate.Create;
            // The list holds the record type itself and its declared bases. When none of them is
            // the wanted type, cast stays empty, which is a different failure from an unknown
            // name; known keeps the two apart.
            for (const Cast& c : candidate.Casts)
                if (c.To == as) cast = c.Apply;
        }
    }
    // The resolver is asked even for names the table knows, and its null is final: there is no
    // fallback to the entry found above.
    if (resolve) {
        auto record = resolve(typeName, entry, as);
        if (!record) Console::LogError("The record type '" + typeName + "' could not be read for this list.");
        return record;
    }
    if (!known) {
        Console::LogError("Unknown record type '" + typeName + "' in a list entry.");
        return nullptr;
    }
    if (!cast) {
        Console::LogError("The record type '" + typeName + "' cannot stand in this list.");
        return nullptr;
    }
    // create answers a pointer to the registered type, and a base may sit at another address
    // inside the object. The cast goes back to the real type, converts to the base and erases the
    // type again, which makes the static cast in ReadEntry valid.
    return cast(create(entry));
}

void RecordTypes::SetResolver(Resolver resolver) {
    State& state = GetState();
    std::lock_guard lock(state.Mutex);
    state.Resolve = std::move(resolver);
}

void RecordTypes::ResetForTests() {
    State& state = GetState();
    std::lock_guard lock(state.Mutex);
    state.Entries.clear();
    state.Resolve = nullptr;
}

}  // namespace Engine::Assets
