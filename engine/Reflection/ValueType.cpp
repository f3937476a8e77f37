/*
 * Maps type ids to their descriptions behind one lock, shared by lookups and exclusive for
 * additions.
 */
#include "engine/Reflection/ValueType.hpp"

#include <mutex>
#include <shared_mutex>

namespace Engine::Reflection {

namespace {

struct Table {
    std::shared_mutex Mutex;
    std::unordered_map<TypeId, const ValueType*> ById;
};

// Built on first call, so static initializers elsewhere can already note types.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

const ValueType* ValueTypes::Find(TypeId type) {
    Table& table = TheTable();
    std::shared_lock lock(table.Mutex);
    const auto found = table.ById.find(type);
    return found == table.ById.end() ? nullptr : found->second;
}

// When an id is already present, emplace keeps the first pointer.
void ValueTypes::Add(const ValueType* type) {
    Table& table = TheTable();
    std::unique_lock lock(table.Mutex);
    table.ById.emplace(type->Id, type);
}

}  // namespace Engine::Reflection
