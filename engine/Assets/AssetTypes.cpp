/*
 * Keeps one process-wide table from C++ type to the name shown in messages. SetName writes it and
 * Name reads it, both under the table's mutex, so the two can overlap on different threads.
 */
#include "engine/Assets/AssetTypes.hpp"

#include <mutex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/Assets/SceneInstance.hpp"
#include "engine/Assets/TextAsset.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::Assets {
namespace {

struct NameTable {
    std::mutex Mutex;
    std::unordered_map<std::type_index, std::string> Names{
        {typeid(Object), "Object"},
        {typeid(GameObject), "GameObject"},
        {typeid(Component), "Component"},
        {typeid(Transform), "Transform"},
        {typeid(RectTransform), "RectTransform"},
        {typeid(Audio::AudioClip), "AudioClip"},
        {typeid(TextAsset), "TextAsset"},
        {typeid(SceneInstance), "SceneInstance"},
        {typeid(nlohmann::ordered_json), "JsonAsset"},
    };
};

// Built on first use, so a SetName that runs during static initialisation already finds the engine
// names in place.
NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

void AssetTypes::SetName(std::type_index type, std::string name) {
    NameTable& table = Table();
    std::lock_guard lock(table.Mutex);
    table.Names[type] = std::move(name);
}

std::string AssetTypes::Name(std::type_index type) {
    NameTable& table = Table();
    std::lock_guard lock(table.Mutex);
    auto it = table.Names.find(type);
    // The copy is made while the lock is held, so a later SetName cannot change the caller's
    // string.
    return it != table.Names.end() ? it->second : std::string("Object");
}

}  // namespace Engine::Assets
