#pragma once
// The kit configuration record, loaded from the app's resources
// ("GameConfigs/OrrinConfig.json"). Its values (version, API key, game name
// and id, the per-game configuration assets) are settings of that file; the
// defaults here are placeholders the file replaces.
//
//   auto config = OrrinConfig::LoadFromResources();
//   auto blueprint = config->GetGameConfig<BlueprintConfig>();   // null when absent
//
// Entries of gameConfigs name their class ("$type"); each per-game class
// registers its reader with Engine::Assets::RecordTypes as a kind of IGameConfig.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Scripts/Models/IGameConfig.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Tarnwell::Scripts::Models {

class OrrinConfig {
public:
    static constexpr std::string_view ResourcePath = "GameConfigs/OrrinConfig";
    static constexpr std::string_view RecordName = "OrrinConfig";

    using ConfigMap = Engine::OrderedMap<Engine::Reflection::TypeId, std::shared_ptr<IGameConfig>>;

    std::string configVersion;
    std::string apiKey = "PLACEHOLDERKEY";
    std::string gameName;
    std::string gameId = "00000000-0000-0000-0000-000000000000";
    std::vector<std::shared_ptr<IGameConfig>> gameConfigs;
    // Built from gameConfigs by RefreshData, keyed by each entry's exact class;
    // absent until first built. Not stored in the file.
    std::optional<ConfigMap> typeToGameConfig;

    const std::string& ConfigVersion() const { return configVersion; }
    const std::string& APIKey() const { return apiKey; }
    const std::string& GameName() const { return gameName; }
    const std::string& GameId() const { return gameId; }

    // Rebuilds the type map from gameConfigs; an absent or empty list leaves the
    // map as it was. A second entry of one class or an empty entry is a
    // configuration error: the rebuild stops there (the map keeps the entries
    // before it) and the error is raised.
    void RefreshData();
    // The enable hook, run when the record is loaded.
    void OnEnable() { RefreshData(); }

    // Whether the map holds exactly that class (false when never built).
    bool HasGameConfig(Engine::Reflection::TypeId type) const;
    template <class T>
    bool HasGameConfig() const {
        return HasGameConfig(Engine::Reflection::TypeIdOf<T>());
    }
    // The entry of exactly class T; otherwise the console line "Don't find any
    // game config with type = " + T's name and null. A class derived from T is
    // not found under T.
    template <class T>
    std::shared_ptr<T> GetGameConfig() const {
        if (const std::shared_ptr<IGameConfig>* found = Find(Engine::Reflection::TypeIdOf<T>()))
            return std::static_pointer_cast<T>(*found);
        ReportMissing(Engine::Reflection::TypeIdOf<T>());
        return nullptr;
    }

    // Registers the record's reader with the resource loader (once).
    static void RegisterRecordType();
    // The shared record of the resource file; null (logged by the loader) when
    // the file is missing or unreadable.
    static std::shared_ptr<OrrinConfig> LoadFromResources();

private:
    const std::shared_ptr<IGameConfig>* Find(Engine::Reflection::TypeId type) const;
    static void ReportMissing(Engine::Reflection::TypeId type);
};

}  // namespace Tarnwell::Scripts::Models
