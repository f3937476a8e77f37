// The puzzle lives in this library.
#include "game/GameModule.hpp"

#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Models/ILocalData.hpp"
#include "engine/Reflection/Registration.hpp"
#include "game/Blueprints/TappelTemplateRemoteConfigBlueprint.hpp"
#include "game/Models/UserLocalData.hpp"
#include "game/PlayerInput.hpp"
#include "game/ResponsiveCamera.hpp"
#include "game/Runtime/Common/SkerrinChoiceSlider.hpp"
#include "game/TestException.hpp"

namespace Velmora::Tappel {
const char* GameModuleName() { return "Velmora.Tappel"; }

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, GameModuleName());

    module.Class<ResponsiveCamera>("ResponsiveCamera", "Velmora.Tappel");
    module.Class<Runtime::Common::SkerrinChoiceSlider>("SkerrinChoiceSlider", "Velmora.Tappel.Runtime.Common");
    module.Class<PlayerInput>("PlayerInput", "Velmora.Tappel");
    module.Class<TestException>("TestException", "Velmora.Tappel");

    module.Class<Models::UserLocalData>("UserLocalData", "Velmora.Tappel.Models")
        .Interfaces<Tarnwell::Scripts::Models::ILocalData>();

    using Blueprints::TappelTemplateRemoteConfigBlueprint;
    ::Blueprints::RegisterBlueprintTable<TappelTemplateRemoteConfigBlueprint>(
        module, registry, "TappelTemplateRemoteConfigBlueprint", "Velmora.Tappel.Blueprints")
        .Attribute(::Blueprints::BlueprintReaderAttribute{TappelTemplateRemoteConfigBlueprint::DataPath, false,
                                                          ::Blueprints::BlueprintScope::Both})
        .Attribute(::Blueprints::CsvHeaderKeyAttribute{TappelTemplateRemoteConfigBlueprint::HeaderKey});
}
}  // namespace Velmora::Tappel
