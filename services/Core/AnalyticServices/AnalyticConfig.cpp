/*
 * Registers AnalyticConfig with the asset record reader as a kind of IGameConfig, under the type
 * name its entries carry.
 */
#include "services/Core/AnalyticServices/AnalyticConfig.hpp"

#include "engine/Assets/RecordTypes.hpp"

namespace Core::AnalyticServices {

void AnalyticConfig::RegisterRecordType() {
    using Engine::Assets::RecordTypes;
    // Makes repeated installs harmless.
    if (RecordTypes::IsRegistered<AnalyticConfig>()) return;
    RecordTypes::RegisterFields<AnalyticConfig, Tarnwell::Scripts::Models::IGameConfig>("AnalyticConfig");
}

}  // namespace Core::AnalyticServices
