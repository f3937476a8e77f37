#pragma once
// The user-data store over a storage back end that derived classes provide:
// writing and reading (key, JSON text) pairs. One record object per record
// type, kept in `userDataCache` under its key, "LD-" + the class's simple name.
//
// - Load(types): one batch, in the order of the types. A cached record is
//   answered as it is; otherwise it is read from its stored text, or created
//   with its start values and Init() when nothing is stored. A stored text that
//   cannot be read (not JSON, not this record, "null") is logged, kept under a
//   side key (key + ".corrupt", numbered up to ".corrupt.100" when that is
//   taken by another text; an older copy is never written over) so nothing is
//   lost, and the record starts with its start values. A class that is not a
//   record is logged ("Failed to load data " + key) and answers none, which
//   stays cached.
// - Save(type, data, force): registers data when nothing is cached under the
//   key; an entry already there (another object, or none) stays. With force
//   it writes data at once; when another object is cached, that
//   record takes data's values first (in place: its observable values stay the
//   ones subscribers follow), so the next SaveAll writes the same values.
// - SaveAll(): every cached record in one batch, in cache order; "Saved ..."
//   lines only once the write has succeeded.
//
// Two record classes with the same simple name would share one entry: the
// store refuses that when it is built (and whenever such a class turns up).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "core/Scripts/Utilities/UserData/IHandleUserDataServices.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Tarnwell::Scripts::Utilities {

class BaseHandleUserDataServices : public IHandleUserDataServices {
public:
    static constexpr std::string_view UserDataPrefix = "LD-";
    static constexpr std::string_view SideKeySuffix = ".corrupt";

    using Cache = Engine::OrderedMap<std::string, RecordPtr>;
    using JsonPairs = std::vector<std::pair<std::string, std::string>>;

    BaseHandleUserDataServices(ILogService& logService, const Engine::Reflection::TypeRegistry& registry);

    using IHandleUserDataServices::Load;
    using IHandleUserDataServices::Save;
    Engine::Async::Task<> Save(Engine::Reflection::TypeId type, RecordPtr data, bool force = false) override;
    Engine::Async::Task<std::vector<RecordPtr>> Load(std::vector<Engine::Reflection::TypeId> types) override;
    Engine::Async::Task<> SaveAll() override;

    // "LD-" + the class's simple name (generic classes with their arity mark).
    static std::string KeyOf(
        Engine::Reflection::TypeId type,
        const Engine::Reflection::TypeRegistry& registry = Engine::Reflection::TypeRegistry::Default());

    // The records, one per key, in insertion order. The template's user-data
    // loader re-points entries to the instances the container shares; saves
    // write whatever object an entry holds.
    Cache userDataCache;

protected:
    // Writes the pairs, in order; a failed write faults the task.
    virtual Engine::Async::Task<> SaveJsons(JsonPairs pairs) = 0;
    // The texts of the keys, in order; "" for a key with nothing stored.
    virtual Engine::Async::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) = 0;

    ILogService* logService;

private:
    // The key of a record class, checking that no other class has claimed it.
    std::string KeyFor(Engine::Reflection::TypeId type);
    std::string Serialize(const RecordPtr& record) const;
    RecordPtr NewRecord(Engine::Reflection::TypeId type) const;
    RecordPtr ReadRecord(std::string_view text, Engine::Reflection::TypeId type) const;
    Engine::Async::Task<RecordPtr> Recover(Engine::Reflection::TypeId type, std::string key, std::string text,
                                           std::string reason);
    Engine::Async::Task<std::optional<std::string>> FreeSideKey(std::string key, std::string text);
    bool IsRecord(Engine::Reflection::TypeId type) const;
    void LogSuccess(std::string_view line) const;

    const Engine::Reflection::TypeRegistry* registry_;
    Engine::OrderedMap<std::string, Engine::Reflection::TypeId> keyOwners_;
};

}  // namespace Tarnwell::Scripts::Utilities
