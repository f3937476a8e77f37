/*
 * Loads the configuration record from the app's resources, registering its field reader before the
 * loader is asked for the type.
 */
#include "services/ServiceImplementation/Configs/ThirdPartiesConfig.hpp"

#include <string>

#include "engine/Assets/RecordTypes.hpp"
#include "engine/Assets/Resources.hpp"

namespace ServiceImplementation::Configs {

void ThirdPartiesConfig::RegisterRecordType() {
    using Engine::Assets::RecordTypes;
    // Each load comes through here, so this test keeps the type from being registered twice.
    if (RecordTypes::IsRegistered<ThirdPartiesConfig>()) return;
    RecordTypes::RegisterFields<ThirdPartiesConfig>(std::string(RecordName));
}

std::shared_ptr<ThirdPartiesConfig> ThirdPartiesConfig::LoadFromResources() {
    RegisterRecordType();
    return Engine::Assets::Resources::Load<ThirdPartiesConfig>(ResourcePath);
}

}  // namespace ServiceImplementation::Configs
