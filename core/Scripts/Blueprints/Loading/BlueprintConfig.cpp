#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"

#include "engine/Assets/RecordTypes.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Text/Uri.hpp"

namespace Blueprints {

void BlueprintConfig::OnEnable() {
    persistentDataPath = Engine::Storage::Paths::PersistentDataFolder().string();
}

void BlueprintConfig::RegisterRecordType() {
    using Engine::Assets::RecordTypes;
    if (RecordTypes::IsRegistered<BlueprintConfig>()) return;
    RecordTypes::RegisterFields<BlueprintConfig, Tarnwell::Scripts::Models::IGameConfig>("BlueprintConfig");
}

std::string BlueprintConfig::FetchBlueprintUri() const {
    std::string address = fetchBlueprintUri;
    if (!Engine::IsAbsoluteUri(address)) {
        std::string base = blueprintServiceAddress;
        while (!base.empty() && base.back() == '/') base.pop_back();
        if (!address.empty() && address.front() != '/') address.insert(address.begin(), '/');
        address = base + address;
    }
    std::size_t at = 0;
    while ((at = address.find("{0}", at)) != std::string::npos) {
        address.replace(at, 3, currentBlueprintVersion);
        at += currentBlueprintVersion.size();
    }
    return address;
}

std::string BlueprintConfig::BlueprintZipFilepath() const {
    // The version becomes part of a file name: one that is no plain name is
    // refused (ArgumentException) rather than let out of the folder.
    Engine::Storage::Files::JoinSafe(persistentDataPath, "Blueprints_v" + currentBlueprintVersion + ".zip");
    return persistentDataPath + "/Blueprints_v" + currentBlueprintVersion + ".zip";
}

}  // namespace Blueprints
