#include "core/Scripts/Models/OrrinConfig.hpp"

#include "engine/Assets/RecordTypes.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Tarnwell::Scripts::Models {
namespace {

std::string SimpleName(Engine::Reflection::TypeId type) {
    if (const auto* info = Engine::Reflection::TypeRegistry::Default().Find(type)) return info->Name;
    std::string name = Engine::Assets::RecordTypes::NameOf(type);
    if (!name.empty()) return name;
    name = Engine::Reflection::DiagnosticTypeName(type);
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void OrrinConfig::RefreshData() {
    if (gameConfigs.empty()) return;
    typeToGameConfig.emplace();
    for (std::size_t i = 0; i < gameConfigs.size(); ++i) {
        const std::shared_ptr<IGameConfig>& entry = gameConfigs[i];
        if (entry == nullptr)
            throw Engine::ArgumentNullException("The game config at index " + std::to_string(i) + " of " +
                                                std::string(RecordName) + " is empty.");
        const Engine::Reflection::TypeId type = Engine::Reflection::DynamicTypeOf(*entry);
        if (typeToGameConfig->ContainsKey(type))
            throw Engine::DuplicateKeyException("An item with the same key has already been added. Key: " +
                                                SimpleName(type));
        typeToGameConfig->Add(type, entry);
    }
}

bool OrrinConfig::HasGameConfig(Engine::Reflection::TypeId type) const {
    return typeToGameConfig.has_value() && typeToGameConfig->ContainsKey(type);
}

const std::shared_ptr<IGameConfig>* OrrinConfig::Find(Engine::Reflection::TypeId type) const {
    return typeToGameConfig.has_value() ? typeToGameConfig->Find(type) : nullptr;
}

void OrrinConfig::ReportMissing(Engine::Reflection::TypeId type) {
    Engine::Console::Log("Don't find any game config with type = " + SimpleName(type));
}

void OrrinConfig::RegisterRecordType() {
    using Engine::Assets::RecordTypes;
    if (RecordTypes::IsRegistered<OrrinConfig>()) return;
    RecordTypes::Register<OrrinConfig>(std::string(RecordName), [](const nlohmann::ordered_json& json,
                                                                   OrrinConfig& config) {
        config.configVersion = json.value("configVersion", config.configVersion);
        config.apiKey = json.value("apiKey", config.apiKey);
        config.gameName = json.value("gameName", config.gameName);
        config.gameId = json.value("gameId", config.gameId);
        config.gameConfigs =
            RecordTypes::ReadList<IGameConfig>(json.value("gameConfigs", nlohmann::ordered_json::array()));
    });
}

std::shared_ptr<OrrinConfig> OrrinConfig::LoadFromResources() {
    RegisterRecordType();
    return Engine::Assets::Resources::Load<OrrinConfig>(ResourcePath);
}

}  // namespace Tarnwell::Scripts::Models
