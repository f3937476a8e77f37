/*
 * Keeps one process-wide state, made on first use: the registry in use, plus the converters and
 * member lists derived from it. One mutex covers lookups and builds and is released on return, so
 * callers use the returned references unlocked. Cell conversion goes through the same converter
 * cache.
 */
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"

#include <mutex>
#include <unordered_map>

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "engine/Console/Console.hpp"

namespace Blueprints {

namespace {

struct Shared {
    std::mutex Mutex;
    Engine::Reflection::TypeRegistry* Registry = &Engine::Reflection::TypeRegistry::Default();
    std::unique_ptr<TypeConverterCache> Converters;
    // Member lists never move once built: readers keep references to them.
    std::unordered_map<Engine::Reflection::TypeId, std::unique_ptr<const std::vector<MemberInfo>>> Members;
};

Shared& State() {
    static Shared shared;
    return shared;
}

}  // namespace

Engine::Reflection::TypeRegistry& CsvUtils::Registry() {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    return *shared.Registry;
}

void CsvUtils::UseRegistry(Engine::Reflection::TypeRegistry& registry) {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    shared.Registry = &registry;
    // Both caches were made from the previous registry. References handed out earlier by
    // TypeConverters and GetAllFieldAndProperties end here, so no table read may be under way.
    shared.Converters.reset();
    shared.Members.clear();
}

TypeConverterCache& CsvUtils::TypeConverters() {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    // Built on the first call after start-up or UseRegistry; converters registered before a
    // UseRegistry call are gone and must be added again.
    if (!shared.Converters) shared.Converters = std::make_unique<TypeConverterCache>(*shared.Registry);
    return *shared.Converters;
}

const std::vector<MemberInfo>& CsvUtils::GetAllFieldAndProperties(Engine::Reflection::TypeId type) {
    Shared& shared = State();
    std::lock_guard lock(shared.Mutex);
    auto found = shared.Members.find(type);
    if (found != shared.Members.end()) return *found->second;
    auto members = std::make_unique<std::vector<MemberInfo>>();
    // Uses shared.Registry directly, since Registry() would lock the same non-recursive mutex
    // again. If a MemberInfo throws, the list is dropped before it reaches the map, so a later
    // call builds it anew.
    for (const auto& member : shared.Registry->Members(type)) members->emplace_back(member);
    return *shared.Members.emplace(type, std::move(members)).first->second;
}

std::unique_ptr<Engine::CsvRowReader> CsvUtils::OpenReader(std::string_view text) {
    return std::make_unique<Engine::CsvRowReader>(text);
}

std::string CsvUtils::GetField(const Engine::CsvRowReader& row, std::string_view name) {
    try {
        return std::string(row.Cell(name));
    } catch (const std::exception& error) {
        Engine::Console::LogError("GetField - " + std::string(name) + ":" + FullText(error));
        return {};
    }
}

std::any CsvUtils::GetField(const Engine::CsvRowReader& row, Engine::Reflection::TypeId type,
                            std::size_t index) {
    return TypeConverters().GetConverter(type)->ConvertFromString(row.Cell(index), type);
}

}  // namespace Blueprints
