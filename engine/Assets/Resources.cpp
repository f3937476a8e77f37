/*
 * Loads JSON records, text files and prefab templates by resource path, and keeps the records and
 * templates in two maps keyed by that path. Paths are split and checked part by part before they
 * become file names or prefab keys. A record load looks in its map, then reads, parses and decodes
 * the file, and stores the result only on success, so a failed load is tried again next time. A
 * prefab has to be added before it can be loaded. The maps have no lock; the load functions refuse
 * other threads instead.
 */
#include "engine/Assets/Resources.hpp"

#include <map>
#include <vector>

#include "engine/Async/Dispatcher.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Text/Json.hpp"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;
namespace Files = Storage::Files;

// Record has lost its static type, so Type must be compared before the pointer is handed out for
// casting.
struct LoadedRecord {
    std::type_index Type{typeid(void)};
    std::shared_ptr<void> Record;
};

struct Prefab {
    Resources::PrefabBuilder Build;
    // Empty until the first successful load; LoadPrefab builds whenever this answers null.
    Ref<GameObject> Template;
};

struct State {
    // std::less<> allows a lookup by string_view without building a std::string first.
    std::map<std::string, LoadedRecord, std::less<>> Records;
    std::map<std::string, Prefab, std::less<>> Prefabs;
};

State& GetState() {
    static State state;
    return state;
}

void RequireMainThread() {
    if (!Async::Dispatcher::IsMainThread())
        throw InvalidOperationException("Resources can only be loaded on the main thread.");
}

// The path's parts, each checked as a plain file name.
std::vector<std::string> Parts(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The comparison includes the end so that a trailing slash still yields a last, empty part for
    // the check: "A/" gives "A", then start is 2, equal to the size, and gives "". The result
    // therefore has at least one part, which callers rely on when they use back().
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        std::string part(path.substr(start, end - start));
        const std::string reason = Files::UnsafeFileNameReason(part);
        if (!reason.empty())
            throw ArgumentException("The resource path '" + Files::Printable(path) +
                                    "' is refused: " + reason + ".");
        parts.push_back(std::move(part));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// An absent file is silent and a failed read is logged, but both answer nothing, so the caller
// cannot tell them apart.
std::optional<std::string> ReadIfPresent(const fs::path& file, std::string_view path) {
    if (!Files::Exists(file)) return std::nullopt;
    try {
        return Files::ReadAllText(file);
    } catch (const std::exception& error) {
        Console::LogError("The resource '" + std::string(path) + "' could not be read: " + error.what());
        return std::nullopt;
    }
}

}  // namespace

fs::path Resources::FilePath(std::string_view path, std::string_view extension) {
    std::vector<std::string> parts = Parts(path);
    // Appended as text, not with replace_extension, so a dot in the last part survives: "v1.2"
    // with ".json" becomes "v1.2.json".
    parts.back() += std::string(extension);
    fs::path file = Storage::Paths::ResourcesFolder();
    for (const std::string& part : parts) file /= part;
    return file;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    RequireMainThread();
    auto text = ReadIfPresent(FilePath(path, ".json"), path);
    if (!text) return std::nullopt;
    try {
        return Json::Parse(*text, false);
    } catch (const Json::JsonSyntaxException& error) {
        Console::LogError("The resource '" + std::string(path) + "' is not valid JSON: " + error.Reason());
        return std::nullopt;
    }
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
    RequireMainThread();
    static constexpr std::string_view extensions[] = {".txt", ".csv", ".json", ".bytes", ".xml"};
    // The order of the list decides between files that share a path: with Items.csv and Items.json
    // present, Items.csv is the one loaded.
    for (std::string_view extension : extensions) {
        const fs::path file = FilePath(path, extension);
        if (!Files::Exists(file)) continue;
        auto text = ReadIfPresent(file, path);
        // A file that exists but cannot be read ends the search; the later extensions are not
        // tried.
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(Parts(path).back(), std::move(*text));
    }
    return nullptr;
}

std::shared_ptr<void> Resources::LoadRecord(std::string_view path, std::type_index type,
                                            const Decode& decode) {
    RequireMainThread();
    State& state = GetState();
    auto loaded = state.Records.find(path);
    if (loaded != state.Records.end()) {
        // A path holds one type for as long as its record stays in the map. Load casts the result
        // without a check, so a request for another type must not receive this pointer.
        if (loaded->second.Type == type) return loaded->second.Record;
        Console::LogError("The resource '" + std::string(path) + "' was loaded as another type.");
        return nullptr;
    }
    // Checked before the file is touched, so an unregistered type throws even when the file is
    // absent. Inside the try below, the same mistake would only be logged as a decoding failure.
    if (!RecordTypes::IsRegistered(type))
        throw InvalidOperationException("The type of the resource '" + std::string(path) +
                                        "' has not been registered with RecordTypes.");
    auto json = LoadJson(path);
    if (!json) return nullptr;
    std::shared_ptr<void> record;
    try {
        record = decode(*json);
    } catch (const std::exception& error) {
        Console::LogError("The resource '" + std::string(path) + "' could not be decoded: " + error.what());
        return nullptr;
    }
    state.Records.emplace(std::string(path), LoadedRecord{type, record});
    return record;
}

void Resources::AddPrefab(std::string path, PrefabBuilder build) {
    // Called for its check alone; the undivided path is the key.
    Parts(path);
    if (!build) throw ArgumentNullException("build");
    State& state = GetState();
    if (state.Prefabs.count(path))
        throw DuplicateKeyException("A prefab resource '" + path + "' is already registered.");
    state.Prefabs.emplace(std::move(path), Prefab{std::move(build), {}});
}

GameObject* Resources::LoadPrefab(std::string_view path) {
    RequireMainThread();
    Parts(path);
    State& state = GetState();
    auto it = state.Prefabs.find(path);
    if (it == state.Prefabs.end()) return nullptr;
    // This reference stays valid if the builder adds further prefabs, since std::map does not move
    // its elements on insertion.
    Prefab& prefab = it->second;
    if (GameObject* existing = prefab.Template.Get()) return existing;
    const std::string name = Parts(path).back();
    GameObject* root = GameObject::CreateTemplate(name);
    try {
        prefab.Build(*root);
    } catch (const std::exception& error) {
        // The builder may have thrown halfway through its hierarchy. The partial root is destroyed
        // and Template is left unset, so the next load starts from a new root.
        Object::DestroyImmediate(root);
        Console::LogError("The prefab resource '" + std::string(path) +
                          "' could not be built: " + error.what());
        return nullptr;
    }
    prefab.Template = root;
    return root;
}

Async::Task<> Resources::UnloadUnusedAssets() {
    State& state = GetState();
    // A count of 1 means that the map holds the last reference. A caller that still keeps the
    // record raises it to 2, and the entry stays.
    std::erase_if(state.Records, [](const auto& entry) { return entry.second.Record.use_count() == 1; });
    return Async::CompletedTask();
}

void Resources::ResetForTests() {
    State& state = GetState();
    state.Records.clear();
    state.Prefabs.clear();
}

}  // namespace Engine::Assets
