#pragma once
// The catalog of keys: each entry maps an address (and optional aliases, such
// as an asset GUID text, and labels) to a loader of one asset. Every library
// fills it from its registration at start-up; the asset system (AssetSystem)
// loads through it. Keys are never paths: a key is looked up here and nowhere
// else, and a loader that reads a file names it when it is registered, after
// checking the key as a file name (no separator, no "..", not absolute), so a
// key from data cannot reach a file the catalog does not list.
//
//     AssetCatalog::AddPrefab("Gun", [](GameObject& root) {
//         GameObject::Create("Muzzle", root.GetTransform());
//         root.AddComponent<Gun>();
//     });
//     AssetCatalog::AddJsonAsset<LevelData>("Level_1", "Levels");   // assets/Levels/Level_1.json
//     AssetCatalog::AddTextAsset("Items", "Tables");                // assets/Tables/Items.csv
//     AssetCatalog::AddAudioClip("Click", "Sounds");                // assets/Sounds/Click.wav
//     AssetCatalog::AddScene("1.MainScene");                        // the scene builder "1.MainScene"
//     AssetCatalog::Add<Sprite>("CoinIcon", [] { return LoadSprite(...); });   // any other type
//
// Folders are relative to the assets folder (Storage::Paths::AssetsFolder()),
// resolved when the asset loads. Registration errors (a taken key, a key that
// cannot be a file name, an absolute folder) throw at once. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets/AssetTypes.hpp"
#include "engine/Assets/AssetValue.hpp"
#include "engine/Assets/RecordTypes.hpp"
#include "engine/Assets/ResourceLocation.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::Assets {

// One catalog entry. Load answers the asset or throws; Unload (optional) runs
// when the last handle to a loaded asset is released.
struct AssetEntry {
    std::string Address;
    std::type_index Type{typeid(void)};
    // A prefab template (a GameObject): instantiable, and loadable as any of its components.
    bool IsSceneObject = false;
    // A scene, loaded through the scene builder of that name.
    bool IsScene = false;
    std::string SceneBuilderName;
    std::vector<std::string> Labels;
    std::function<AssetValue()> Load;
    std::function<void(const AssetValue&)> Unload;

    ResourceLocation Location() const { return {Address, Address, Type}; }
};

class AssetCatalog {
public:
    using Labels = std::vector<std::string>;
    // Builds a prefab's hierarchy under root, a template object named after the
    // key (the builder may rename it). It runs once per load: instances are
    // clones of the one template.
    using PrefabBuilder = std::function<void(GameObject& root)>;

    // Adds an entry. Throws ArgumentException for an empty address or a missing
    // loader, DuplicateKeyException when the address is taken.
    static void Add(AssetEntry entry);
    // An asset of any type T from a loader function (sprites, textures, ...).
    template <class T>
    static void Add(std::string key, std::function<AssetResult<T>()> load, Labels labels = {},
                    std::function<void(AssetResult<T>)> unload = {}) {
        AssetEntry entry;
        entry.Address = std::move(key);
        entry.Type = typeid(T);
        entry.IsSceneObject = SceneObjectAsset<T>;
        entry.Labels = std::move(labels);
        entry.Load = [load = std::move(load)] { return AssetValue::From<T>(load()); };
        if (unload)
            entry.Unload = [unload = std::move(unload)](const AssetValue& value) { unload(value.As<T>()); };
        Add(std::move(entry));
    }

    static void AddPrefab(std::string key, PrefabBuilder build, Labels labels = {});

    // assets/<folder>/<key>.json, as raw JSON (T = nlohmann::ordered_json) or as
    // a record read through RecordTypes (T registered there; its enable hook runs).
    template <class T = nlohmann::ordered_json>
    static void AddJsonAsset(std::string key, const std::filesystem::path& folder, Labels labels = {}) {
        AddJson(std::move(key), folder, std::move(labels), typeid(T), [](const nlohmann::ordered_json& json) {
            if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
                return AssetValue::Shared(std::make_shared<nlohmann::ordered_json>(json));
            } else {
                return AssetValue::Shared(RecordTypes::Read<T>(json));
            }
        });
    }
    // Every assets/<folder>/*.json, each under its file name without the
    // extension, in name order; answers the keys added.
    template <class T = nlohmann::ordered_json>
    static std::vector<std::string> AddJsonFolder(const std::filesystem::path& folder, Labels labels = {}) {
        std::vector<std::string> keys = JsonFilesIn(folder);
        for (const std::string& key : keys) AddJsonAsset<T>(key, folder, labels);
        return keys;
    }
    // assets/<folder>/<key><extension> as a TextAsset named after the key.
    static void AddTextAsset(std::string key, const std::filesystem::path& folder,
                             std::string_view extension = ".csv", Labels labels = {});
    // assets/<folder>/<key><extension> as an Audio::AudioClip named after the key.
    static void AddAudioClip(std::string key, const std::filesystem::path& folder,
                             std::string_view extension = ".wav", Labels labels = {});
    // The file assets/<folder>/<key><extension> for a loader of another module,
    // resolved when the asset loads. Throws ArgumentException when the key is
    // not a plain file name or the folder leaves the assets folder.
    static std::function<std::filesystem::path()> FileFor(const std::string& key,
                                                          const std::filesystem::path& folder,
                                                          std::string_view extension);
    // A scene loaded by key through the scene builder builderName (the key when
    // empty); the loaded scene is named after the key.
    static void AddScene(std::string key, std::string builderName = {}, Labels labels = {});
    // Another key for an entry (e.g. its asset GUID text). Throws
    // KeyNotFoundException for an unknown address, DuplicateKeyException for a taken key.
    static void AddAlias(std::string_view address, std::string alias);

    // The entry of an address or alias; null when none.
    static std::shared_ptr<const AssetEntry> Find(std::string_view key);
    static bool Contains(std::string_view key) { return Find(key) != nullptr; }
    static bool HasLabel(std::string_view label);
    // The locations of a key or label (see IResourceLocator::Locate).
    static std::vector<ResourceLocation> Locate(std::string_view keyOrLabel,
                                                std::optional<std::type_index> type = std::nullopt);
    static const IResourceLocator& Locator();

    static void ResetForTests();

private:
    static void AddJson(std::string key, const std::filesystem::path& folder, Labels labels,
                        std::type_index type,
                        std::function<AssetValue(const nlohmann::ordered_json&)> decode);
    static std::vector<std::string> JsonFilesIn(const std::filesystem::path& folder);
};

}  // namespace Engine::Assets
