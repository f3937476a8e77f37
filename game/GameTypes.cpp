#include "game/GameTypes.hpp"

#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Models/ILocalData.hpp"
#include "engine/Reflection/Registration.hpp"
#include "game/Blueprints/TappelTemplateRemoteConfigBlueprint.hpp"
#include "game/Controller/Gun.hpp"
#include "game/Controller/HintController.hpp"
#include "game/Controller/Level.hpp"
#include "game/Controller/TargetObject.hpp"
#include "game/Controller/Tutorial.hpp"
#include "game/Data/LevelDataState.hpp"
#include "game/Models/UserLocalData.hpp"
#include "game/PlayerInput.hpp"
#include "game/ResponsiveCamera.hpp"
#include "game/Runtime/Common/SkerrinChoiceSlider.hpp"
#include "game/TestException.hpp"
#include "game/Signals/GameWinSignal.hpp"

namespace Velmora::Tappel {

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, GameModuleName());
    constexpr const char* Game = "Velmora.Tappel";
    constexpr const char* ControllerNs = "Velmora.Tappel.Controller";
    module.Class<Data::LevelDataState>("LevelDataState", "Velmora.Tappel.Data");
    module.Class<TargetObject>("TargetObject", Game);
    module.Class<Controller::Gun>("Gun", ControllerNs);
    module.Class<Controller::HintController>("HintController", ControllerNs);
    module.Class<Controller::Level>("Level", ControllerNs);
    module.Class<Controller::Tutorial>("Tutorial", ControllerNs);
    module.Class<Signals::GameWinSignal>("GameWinSignal", "Velmora.Tappel.Signals");

    module.Class<ResponsiveCamera>("ResponsiveCamera", Game);
    module.Class<Runtime::Common::SkerrinChoiceSlider>("SkerrinChoiceSlider", "Velmora.Tappel.Runtime.Common");
    module.Class<PlayerInput>("PlayerInput", Game);
    module.Class<TestException>("TestException", Game);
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
