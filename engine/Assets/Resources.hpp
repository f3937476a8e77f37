#pragma once
// The app's resources folder (Storage::Paths::ResourcesFolder(), assets/Resources):
// configuration records, text assets and prefab resources loaded by resource
// path. A resource path is a "/"-separated path without extension, written in
// code ("GameConfigs/OrrinConfig", "BlueprintData/" + table name); each part is
// still checked as a plain file name, so no path leaves the folder.
//
//     auto config = Resources::Load<OrrinConfig>("GameConfigs/OrrinConfig");   // .json
//     auto table = Resources::LoadText("BlueprintData/Items");                 // .csv, .txt, ...
//
// Load<T> reads <path>.json through RecordTypes (T must be registered there):
// the record is default-constructed, filled by its reader, and its enable hook
// (`OnEnable()`, when T has one) has run before Load returns. A record is loaded
// once and shared: later loads of the same path answer the same record.
//
// An absent resource answers null without a log; one that exists but cannot be
// read or decoded is logged as an error and answers null. A path with an unsafe
// part throws ArgumentException. Main thread only (InvalidOperationException
// elsewhere).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/Assets/RecordTypes.hpp"
#include "engine/Assets/TextAsset.hpp"
#include "engine/Async/Task.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::Assets {

class Resources {
public:
    using PrefabBuilder = std::function<void(GameObject& root)>;

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(
            LoadRecord(path, typeid(T), [](const nlohmann::ordered_json& json) {
                return std::shared_ptr<void>(RecordTypes::Read<T>(json));
            }));
    }
    // <path>.json parsed; nothing when absent or broken (logged).
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);
    // The first of <path>.txt, .csv, .json, .bytes, .xml that exists, named after the last part.
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);

    // A prefab resource ("EventSystem"): its builder makes the template
    // hierarchy under root on first load. Throws DuplicateKeyException for a taken path.
    static void AddPrefab(std::string path, PrefabBuilder build);
    // The template of a prefab resource (clone it with Object::Instantiate); null when none.
    static GameObject* LoadPrefab(std::string_view path);

    // The file of a resource path with the extension; throws ArgumentException
    // when a part is not a plain file name.
    static std::filesystem::path FilePath(std::string_view path, std::string_view extension);

    // Forgets loaded records nobody else holds. Done at once.
    static Async::Task<> UnloadUnusedAssets();
    // Forgets loaded records and prefab resources.
    static void ResetForTests();

private:
    using Decode = std::function<std::shared_ptr<void>(const nlohmann::ordered_json&)>;
    static std::shared_ptr<void> LoadRecord(std::string_view path, std::type_index type,
                                            const Decode& decode);
};

}  // namespace Engine::Assets
