/*
 * Keeps one process-wide registry of asset entries and answers lookups by address, alias or label.
 * The Add functions each fill an AssetEntry, and all of them end in AssetCatalog::Add, which
 * validates it and hands it to the single CatalogLocator. File names are checked at registration,
 * while the path is joined and the file read when the entry's Load runs. Registration therefore
 * reads no asset, and a missing file shows up as a load error.
 */
#include "engine/Assets/AssetCatalog.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/Assets/SceneInstance.hpp"
#include "engine/Assets/TextAsset.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedSet.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Text/Json.hpp"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;
namespace Files = Storage::Files;

// Holds the entries and the two indexes over them. Entries are shared and const, so an entry
// handed out by Find stays alive and unchanged even after Clear.
class CatalogLocator final : public IResourceLocator {
public:
    const std::string& LocatorId() const override { return id_; }
    std::vector<std::string> Keys() const override { return keys_.Items(); }
    bool Locate(std::string_view key, std::optional<std::type_index> type,
                std::vector<ResourceLocation>& locations) const override {
        // The caller's vector may already hold locations, so success is judged by growth and not
        // by the vector being non-empty.
        const std::size_t before = locations.size();
        for (const auto& entry : Matching(key))
            if (!type || entry->Type == *type) locations.push_back(entry->Location());
        return locations.size() > before;
    }

    // The entries an address, alias or label names, in registration order.
    std::vector<std::shared_ptr<const AssetEntry>> Matching(std::string_view key) const {
        // Walks every entry instead of using only the index, because one text can be the address
        // of one entry and a label of others. With "Gun" labelled "Weapons" and an entry addressed
        // "Weapons", the key "Weapons" finds both. An entry matching both ways is added once.
        std::vector<std::shared_ptr<const AssetEntry>> found;
        const std::string text(key);
        auto byKey = byKey_.find(text);
        for (const auto& entry : entries_) {
            const bool named = byKey != byKey_.end() && byKey->second == entry;
            const bool labelled =
                std::find(entry->Labels.begin(), entry->Labels.end(), text) != entry->Labels.end();
            if (named || labelled) found.push_back(entry);
        }
        return found;
    }

    // Labels are not consulted here: a text that is only a label gives null.
    std::shared_ptr<const AssetEntry> Find(std::string_view key) const {
        auto it = byKey_.find(std::string(key));
        return it != byKey_.end() ? it->second : nullptr;
    }

    bool HasLabel(std::string_view label) const {
        return std::any_of(entries_.begin(), entries_.end(), [label](const auto& entry) {
            return std::find(entry->Labels.begin(), entry->Labels.end(), label) != entry->Labels.end();
        });
    }

    // The duplicate test comes before any change, so a refused entry leaves the catalog as it was.
    // Labels are not tested, since many entries may share one and a label may equal another
    // entry's address.
    void Add(std::shared_ptr<const AssetEntry> entry) {
        if (byKey_.count(entry->Address))
            throw DuplicateKeyException("The asset key '" + entry->Address + "' is already in the catalog.");
        byKey_.emplace(entry->Address, entry);
        keys_.Add(entry->Address);
        for (const std::string& label : entry->Labels) keys_.Add(label);
        // The move comes last because the lines above still read through entry.
        entries_.push_back(std::move(entry));
    }

    void AddAlias(std::string_view address, std::string alias) {
        auto it = byKey_.find(std::string(address));
        // byKey_ also holds aliases, so the second test insists on the real address: an alias
        // cannot be used to add another alias.
        if (it == byKey_.end() || it->second->Address != address)
            throw KeyNotFoundException("The asset key '" + std::string(address) + "' is not in the catalog.");
        if (alias.empty()) throw ArgumentException("An asset key cannot be empty.");
        if (byKey_.count(alias))
            throw DuplicateKeyException("The asset key '" + alias + "' is already in the catalog.");
        // Both keys share the same entry object, which is what lets Matching compare pointers. The
        // pointer is copied out before emplace, which may rehash the map and invalidate the
        // iterator.
        auto entry = it->second;
        keys_.Add(alias);
        byKey_.emplace(std::move(alias), std::move(entry));
    }

    void Clear() {
        entries_.clear();
        byKey_.clear();
        keys_.Clear();
    }

private:
    std::string id_ = "AssetCatalog";
    // Registration order, which Matching keeps in its results.
    std::vector<std::shared_ptr<const AssetEntry>> entries_;
    // Addresses and aliases together, so neither can take a key the other uses. Labels are kept
    // out.
    std::unordered_map<std::string, std::shared_ptr<const AssetEntry>> byKey_;
    OrderedSet<std::string> keys_;
};

CatalogLocator& Catalog() {
    // Built on first use, so code that registers during static initialisation finds it ready.
    static CatalogLocator catalog;
    return catalog;
}

// A folder given by code, relative to the assets folder, each part a plain name.
fs::path CheckedFolder(const fs::path& folder) {
    // Joining with operator/ discards the left side when the right side is absolute, so a rooted
    // folder would replace the assets folder instead of extending it.
    if (folder.is_absolute() || folder.has_root_name() || folder.has_root_directory())
        throw ArgumentException("An asset folder must be relative to the assets folder: '" + folder.string() +
                                "'.");
    for (const auto& part : folder) {
        const std::string name = part.string();
        // A trailing separator, as in "Levels/", yields an empty last part. A wholly empty folder
        // has no parts and means the assets folder itself.
        if (name.empty()) continue;
        const std::string reason = Files::UnsafeFileNameReason(name);
        if (!reason.empty())
            throw ArgumentException("The asset folder '" + Files::Printable(folder.string()) +
                                    "' is refused: " + reason + ".");
    }
    return folder;
}

// The file a key names: the key itself must be a plain file name.
std::string CheckedFileName(const std::string& key, std::string_view extension) {
    const std::string reason = Files::UnsafeFileNameReason(key);
    if (!reason.empty())
        throw ArgumentException("The asset key '" + Files::Printable(key) +
                                "' cannot name a file: " + reason + ".");
    std::string fileName = key + std::string(extension);
    // The joined name is checked again because the extension comes from the caller and was not
    // part of the first check.
    const std::string fileReason = Files::UnsafeFileNameReason(fileName);
    if (!fileReason.empty())
        throw ArgumentException("The asset file '" + Files::Printable(fileName) +
                                "' is refused: " + fileReason + ".");
    return fileName;
}

// The checked folder and file name, joined to the assets folder when the asset loads.
std::function<fs::path()> AssetFile(const std::string& key, const fs::path& folder,
                                    std::string_view extension) {
    // Both checks run now, so a bad name throws at registration. Only the assets folder is looked
    // up later, on each call: key "Level_1", folder "Levels" and ".json" give Levels/Level_1.json
    // below it.
    fs::path checkedFolder = CheckedFolder(folder);
    std::string fileName = CheckedFileName(key, extension);
    return [checkedFolder, fileName] { return Storage::Paths::AssetsFolder() / checkedFolder / fileName; };
}

}  // namespace

std::function<fs::path()> AssetCatalog::FileFor(const std::string& key, const fs::path& folder,
                                                std::string_view extension) {
    return AssetFile(key, folder, extension);
}

void AssetCatalog::Add(AssetEntry entry) {
    if (entry.Address.empty()) throw ArgumentException("An asset key cannot be empty.");
    // A scene entry needs no loader, since it is loaded through SceneBuilderName.
    if (!entry.IsScene && !entry.Load)
        throw ArgumentException("The catalog entry '" + entry.Address + "' has no loader.");
    Catalog().Add(std::make_shared<const AssetEntry>(std::move(entry)));
}

void AssetCatalog::AddPrefab(std::string key, PrefabBuilder build, Labels labels) {
    if (!build) throw ArgumentNullException("build");
    AssetEntry entry;
    entry.Address = key;
    entry.Type = typeid(GameObject);
    entry.IsSceneObject = true;
    entry.Labels = std::move(labels);
    // Each run builds a new template, so the builder must be callable more than once.
    entry.Load = [key, build = std::move(build)] {
        GameObject* root = GameObject::CreateTemplate(key);
        try {
            build(*root);
        } catch (...) {
            // No AssetValue holds the half-built root yet, so it is destroyed here before the
            // builder's exception goes on to the caller.
            Object::DestroyImmediate(root);
            throw;
        }
        return AssetValue::SceneObject(root);
    };
    entry.Unload = [](const AssetValue& value) {
        if (GameObject* root = value.As<GameObject>()) Object::Destroy(root);
    };
    Add(std::move(entry));
}

void AssetCatalog::AddJson(std::string key, const fs::path& folder, Labels labels, std::type_index type,
                           std::function<AssetValue(const nlohmann::ordered_json&)> decode) {
    // Must come before the key is moved into the entry below.
    auto file = AssetFile(key, folder, ".json");
    AssetEntry entry;
    entry.Address = std::move(key);
    entry.Type = type;
    entry.Labels = std::move(labels);
    entry.Load = [file = std::move(file), decode = std::move(decode)] {
        const fs::path path = file();
        nlohmann::ordered_json json;
        // Only syntax errors are rewritten, to add the path. Read errors pass through unchanged,
        // and so do errors from decode, which runs outside the try.
        try {
            json = Json::Parse(Files::ReadAllText(path), false);
        } catch (const Json::JsonSyntaxException& error) {
            throw FormatException("The data asset '" + path.string() +
                                  "' is not valid JSON: " + error.Reason());
        }
        return decode(json);
    };
    Add(std::move(entry));
}

std::vector<std::string> AssetCatalog::JsonFilesIn(const fs::path& folder) {
    const fs::path directory = Storage::Paths::AssetsFolder() / CheckedFolder(folder);
    std::vector<std::string> keys;
    std::error_code error;
    // The error_code forms do not throw. A folder that cannot be opened leaves error set, skips
    // the loop and becomes the IOException below.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        std::string key = it->path().stem().string();
        // Refused names are left out quietly, because AddJsonFolder registers each key and
        // CheckedFileName would throw on them.
        if (Files::IsSafeFileName(key)) keys.push_back(std::move(key));
    }
    if (error)
        throw IOException("Cannot list the asset folder '" + directory.string() + "': " + error.message());
    // Directory order is unspecified, so sorting makes registration repeatable. The order is by
    // character: "Level_10" comes before "Level_2".
    std::sort(keys.begin(), keys.end());
    return keys;
}

void AssetCatalog::AddTextAsset(std::string key, const fs::path& folder, std::string_view extension,
                                Labels labels) {
    auto file = AssetFile(key, folder, extension);
    AssetEntry entry;
    entry.Address = key;
    entry.Type = typeid(TextAsset);
    entry.Labels = std::move(labels);
    entry.Load = [key, file = std::move(file)] {
        return AssetValue::Shared(std::make_shared<TextAsset>(key, Files::ReadAllText(file())));
    };
    Add(std::move(entry));
}

void AssetCatalog::AddAudioClip(std::string key, const fs::path& folder, std::string_view extension,
                                Labels labels) {
    auto file = AssetFile(key, folder, extension);
    AssetEntry entry;
    entry.Address = key;
    entry.Type = typeid(Audio::AudioClip);
    entry.Labels = std::move(labels);
    entry.Load = [key, file = std::move(file)] {
        return AssetValue::Shared(Audio::AudioClip::FromWavFile(file(), key));
    };
    Add(std::move(entry));
}

void AssetCatalog::AddScene(std::string key, std::string builderName, Labels labels) {
    AssetEntry entry;
    // Reads key before the next line moves it away, so these two lines cannot be swapped.
    entry.SceneBuilderName = builderName.empty() ? key : std::move(builderName);
    entry.Address = std::move(key);
    entry.Type = typeid(SceneInstance);
    entry.IsScene = true;
    entry.Labels = std::move(labels);
    Add(std::move(entry));
}

void AssetCatalog::AddAlias(std::string_view address, std::string alias) {
    Catalog().AddAlias(address, std::move(alias));
}

std::shared_ptr<const AssetEntry> AssetCatalog::Find(std::string_view key) {
    return Catalog().Find(key);
}

bool AssetCatalog::HasLabel(std::string_view label) {
    return Catalog().HasLabel(label);
}

std::vector<ResourceLocation> AssetCatalog::Locate(std::string_view keyOrLabel,
                                                   std::optional<std::type_index> type) {
    std::vector<ResourceLocation> locations;
    // The returned bool is not needed: an empty vector already says that nothing matched.
    Catalog().Locate(keyOrLabel, type, locations);
    return locations;
}

const IResourceLocator& AssetCatalog::Locator() {
    return Catalog();
}

void AssetCatalog::ResetForTests() {
    Catalog().Clear();
}

}  // namespace Engine::Assets
