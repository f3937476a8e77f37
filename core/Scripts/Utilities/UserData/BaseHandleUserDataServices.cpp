/*
 * Keeps one shared record per record class in a cache and moves records to and from storage as
 * JSON text. Load fills the cache from stored text, from first-run values, or through Recover when
 * a text cannot be read; Save and SaveAll serialize records and pass them to SaveJsons. Keys come
 * from class names, and the constructor claims them up front so that two classes cannot write to
 * the same entry. Callers hold the cached pointers themselves, so a forced Save updates a cached
 * record in place.
 */
#include "core/Scripts/Utilities/UserData/BaseHandleUserDataServices.hpp"

#include <optional>

#include "engine/Core/Errors.hpp"
#include "engine/Text/Json.hpp"

namespace Tarnwell::Scripts::Utilities {
namespace {

using Engine::Reflection::TypeId;
using Engine::Reflection::TypeIdOf;
using Engine::Reflection::TypeInfo;

constexpr int MaxSideKeys = 100;

const Engine::Color SuccessColor{0.0f, 1.0f, 0.0f};

// The whole object a record pointer is part of, and its class.
void* WholeObject(const IHandleUserDataServices::RecordPtr& record) {
    // The interface part of a record need not lie at the object's start. The JSON code is given
    // the dynamic type, so it must also get the address where that whole object begins.
    return const_cast<void*>(Engine::Reflection::MostDerivedAddress(record.get()));
}

}  // namespace

BaseHandleUserDataServices::BaseHandleUserDataServices(ILogService& log,
                                                       const Engine::Reflection::TypeRegistry& registry)
    : logService(&log), registry_(&registry) {
    // Refuse record classes whose keys would collide before anything is stored.
    if (registry.Find<Models::ILocalData>() == nullptr) return;
    // The returned keys are dropped; the call is made for its side effect of claiming each key,
    // and it throws on a collision.
    for (const TypeInfo* type : registry.DerivedTypes<Models::ILocalData>()) KeyFor(type->Id);
}

// Builds the key without checking the type or claiming the key, which lets Load name types that
// KeyFor would reject.
std::string BaseHandleUserDataServices::KeyOf(TypeId type, const Engine::Reflection::TypeRegistry& registry) {
    return std::string(UserDataPrefix) + registry.Get(type).Name;
}

bool BaseHandleUserDataServices::IsRecord(TypeId type) const {
    return registry_->Get(type).CanStandFor(TypeIdOf<Models::ILocalData>());
}

std::string BaseHandleUserDataServices::KeyFor(TypeId type) {
    const TypeInfo& info = registry_->Get(type);
    if (!IsRecord(type))
        throw Engine::ArgumentException("'" + info.FullName + "' is not a persisted record (ILocalData).");
    std::string key = std::string(UserDataPrefix) + info.Name;
    // Keys use Name, not FullName, so classes with different full names can still collide. Asking
    // again for the same type is fine: the owner matches and TryAdd changes nothing.
    if (const TypeId* owner = keyOwners_.Find(key); owner != nullptr && *owner != type)
        throw Engine::InvalidOperationException("The record classes '" + registry_->Get(*owner).FullName +
                                                "' and '" + info.FullName + "' would share the key '" + key +
                                                "'; each record class needs a name of its own.");
    keyOwners_.TryAdd(key, type);
    return key;
}

std::string BaseHandleUserDataServices::Serialize(const RecordPtr& record) const {
    return Engine::Json::SerializeObject(WholeObject(record), Engine::Reflection::DynamicTypeOf(*record),
                                         *registry_);
}

IHandleUserDataServices::RecordPtr BaseHandleUserDataServices::ReadRecord(std::string_view text,
                                                                          TypeId type) const {
    std::shared_ptr<void> object = Engine::Json::DeserializeObject(text, type, *registry_);
    if (object == nullptr) return nullptr;
    // A cast from void cannot adjust an address, so the registry first moves the pointer from the
    // concrete class to its ILocalData part. Casting the raw object directly would be wrong
    // wherever the two differ.
    return std::static_pointer_cast<Models::ILocalData>(
        registry_->Cast(object, type, TypeIdOf<Models::ILocalData>()));
}

IHandleUserDataServices::RecordPtr BaseHandleUserDataServices::NewRecord(TypeId type) const {
    // An empty object gives every member the value of the record's construction.
    RecordPtr record = ReadRecord("{}", type);
    record->Init();
    return record;
}

void BaseHandleUserDataServices::LogSuccess(std::string_view line) const {
    logService->LogWithColor(line, SuccessColor);
}

Engine::Async::Task<> BaseHandleUserDataServices::Save(TypeId type, RecordPtr data, bool force) {
    if (data == nullptr) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'data')");
    const TypeInfo* dataType = registry_->Find(Engine::Reflection::DynamicTypeOf(*data));
    if (dataType == nullptr || !dataType->CanStandFor(type))
        throw Engine::ArgumentException("The record is not a '" + registry_->Get(type).FullName + "'.");
    // The key follows the requested type, not the record's dynamic type, so a derived record is
    // stored under the class the caller named.
    const std::string key = KeyFor(type);
    // An entry already there, another record or none, stays as it is.
    RecordPtr cached;
    if (const RecordPtr* entry = userDataCache.Find(key)) {
        cached = *entry;
    } else {
        userDataCache.Add(key, data);
        cached = data;
    }
    // Without force the call only makes sure the cache has an entry; nothing is written to
    // storage.
    if (!force) co_return;

    std::string json = Serialize(data);
    if (cached != nullptr && cached != data) {
        // The cached record stays the shared one and takes the saved values.
        const TypeId cachedType = Engine::Reflection::DynamicTypeOf(*cached);
        // Other holders of the cached pointer see the new values without loading again. This has
        // to come before json is moved into the pairs, and it takes effect even if the write then
        // fails.
        Engine::Json::Populate(json, WholeObject(cached), *registry_->Get(cachedType).Shape, *registry_);
    }
    JsonPairs pairs;  // built apart: g++ 12 miscompiles a braced list of pairs in a co_await
    pairs.emplace_back(key, std::move(json));
    co_await SaveJsons(std::move(pairs));
    LogSuccess("Saved " + key);
}

Engine::Async::Task<std::vector<IHandleUserDataServices::RecordPtr>> BaseHandleUserDataServices::Load(
    std::vector<TypeId> types) {
    std::vector<std::string> keys;
    keys.reserve(types.size());
    for (TypeId type : types) keys.push_back(IsRecord(type) ? KeyFor(type) : KeyOf(type, *registry_));

    const std::vector<std::string> texts = co_await LoadJsons(keys);
    // Texts are matched to types by position, so a different count would pair records with the
    // wrong text or index past the end.
    if (texts.size() != keys.size())
        throw Engine::InvalidOperationException("The storage answered " + std::to_string(texts.size()) +
                                                " texts for " + std::to_string(keys.size()) + " keys.");

    std::vector<RecordPtr> records;
    records.reserve(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (!IsRecord(types[i])) {
            // Not a record: nothing can be read into it. It answers none, and
            // the none stays cached, so it is said once.
            if (userDataCache.TryAdd(keys[i], nullptr))
                logService->Error("Failed to load data " + keys[i] + ": '" + registry_->Get(types[i]).FullName +
                                  "' is not a persisted record (ILocalData).");
            records.push_back(nullptr);
            continue;
        }
        // The cache is checked after the await, so a record cached in the meantime is returned and
        // not replaced. A type listed twice gets the same pointer both times.
        if (const RecordPtr* cached = userDataCache.Find(keys[i]); cached != nullptr && *cached != nullptr) {
            records.push_back(*cached);
            continue;
        }
        RecordPtr record;
        // Empty text means nothing is stored under the key, which is a normal first run and not a
        // failure.
        if (texts[i].empty()) {
            record = NewRecord(types[i]);
        } else {
            std::string failure = "the stored text is null";
            try {
                record = ReadRecord(texts[i], types[i]);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            // co_await is not allowed inside a catch block, so the handler only keeps the message
            // and recovery starts here. A stored "null" throws nothing and arrives with the
            // default reason.
            if (record == nullptr) record = co_await Recover(types[i], keys[i], texts[i], std::move(failure));
        }
        userDataCache.Set(keys[i], record);
        LogSuccess("Loaded " + keys[i]);
        records.push_back(std::move(record));
    }
    co_return records;
}

// Tries to copy an unreadable text to a side key, logs the outcome and returns a fresh record. The
// text under the original key is not touched here; it stays until a later save replaces it.
Engine::Async::Task<IHandleUserDataServices::RecordPtr> BaseHandleUserDataServices::Recover(
    TypeId type, std::string key, std::string text, std::string reason) {
    std::string kept = "Nothing was kept.";
    if (text != "null") {
        auto found = FreeSideKey(key, text);
        const std::optional<std::string> sideKey = co_await found;
        if (!sideKey) {
            kept = "Its text could not be kept: the " + std::to_string(MaxSideKeys) + " side keys from " + key +
                   std::string(SideKeySuffix) + " on all hold other texts.";
        } else {
            JsonPairs pairs;
            pairs.emplace_back(*sideKey, text);
            // A failed copy is only reported, so the load still ends with a usable record.
            try {
                co_await SaveJsons(std::move(pairs));
                kept = "Its text is kept under " + *sideKey + ".";
            } catch (const std::exception& error) {
                kept = "Its text could not be kept under " + *sideKey + " (" + error.what() + ").";
            }
        }
    }
    logService->Error("Failed to load data " + key + ": " + reason + ". " + kept +
                      " The record starts with its first-run values.");
    co_return NewRecord(type);
}

Engine::Async::Task<std::optional<std::string>> BaseHandleUserDataServices::FreeSideKey(std::string key,
                                                                                       std::string text) {
    // key.corrupt, key.corrupt.2, ... key.corrupt.100: the first that is free
    // or already holds this text. None when all hold other texts: an older
    // copy is never written over.
    const std::string base = key + std::string(SideKeySuffix);
    std::vector<std::string> candidates;
    candidates.reserve(MaxSideKeys);
    candidates.push_back(base);
    // The base key counts as the first candidate, so numbering starts at 2 and the list holds 100
    // keys.
    for (int n = 2; n <= MaxSideKeys; ++n) candidates.push_back(base + "." + std::to_string(n));
    std::vector<std::string> asked = candidates;
    const std::vector<std::string> held = co_await LoadJsons(std::move(asked));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Accepting an equal text stops repeated failed loads of one text from using up the keys.
        // If the base holds "A" and .2 is empty, "A" returns the base and "B" returns .2. A
        // candidate without an answer counts as taken.
        if (i < held.size() && (held[i].empty() || held[i] == text)) co_return candidates[i];
    }
    co_return std::nullopt;
}

Engine::Async::Task<> BaseHandleUserDataServices::SaveAll() {
    JsonPairs pairs;
    pairs.reserve(userDataCache.Count());
    for (const auto& [key, record] : userDataCache) {
        if (record == nullptr) {
            // Writing "null" would replace what is stored with nothing.
            logService->Error("Failed to save data " + key + ": the cached record is empty.");
            continue;
        }
        pairs.emplace_back(key, Serialize(record));
    }
    // The pairs are moved into SaveJsons, so the keys are copied first for the log lines, which
    // are written only once the whole batch has been stored.
    std::vector<std::string> saved;
    saved.reserve(pairs.size());
    for (const auto& pair : pairs) saved.push_back(pair.first);
    co_await SaveJsons(std::move(pairs));
    for (const std::string& key : saved) LogSuccess("Saved " + key);
    LogSuccess("Saved all data");
}

}  // namespace Tarnwell::Scripts::Utilities
