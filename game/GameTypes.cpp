#include "game/GameTypes.hpp"

#include "engine/Reflection/Registration.hpp"
#include "game/Controller/Gun.hpp"
#include "game/Controller/HintController.hpp"
#include "game/Controller/Level.hpp"
#include "game/Controller/TargetObject.hpp"
#include "game/Controller/Tutorial.hpp"
#include "game/Data/LevelDataState.hpp"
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
}

}  // namespace Velmora::Tappel
