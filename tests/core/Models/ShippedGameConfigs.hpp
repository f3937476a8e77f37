#pragma once
// The shipped kit configuration also lists per-game settings of the layers
// above the kit (the attribution settings, "AnalyticConfig"). Tests of the kit
// alone stand in a reader for them, so the shipped file loads as it does in
// the application, where every layer has registered its own.
#include <string>

#include "core/Scripts/Models/IGameConfig.hpp"
#include "engine/Assets/RecordTypes.hpp"

namespace CoreTests {

class OuterLayerGameConfig : public Tarnwell::Scripts::Models::IGameConfig {};

inline void RegisterOuterLayerGameConfigs() {
    using Engine::Assets::RecordTypes;
    if (RecordTypes::IsRegistered("AnalyticConfig")) return;
    RecordTypes::Register<OuterLayerGameConfig, Tarnwell::Scripts::Models::IGameConfig>(
        "AnalyticConfig", [](const nlohmann::ordered_json&, OuterLayerGameConfig&) {});
}

}  // namespace CoreTests
