/*
 * Enters the game's classes in the type registry, each with a name and a namespace, and where
 * needed its base, interfaces and attributes. A single ModuleBuilder carries the module name for
 * all of them. The entries run in a fixed order, with the data and board classes first, then the
 * blueprint table, and the signals, screens and installers last. Names and relations are written
 * by hand, so a renamed class or a changed base has to be changed here as well.
 */
#include "game/GameTypes.hpp"

#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Models/ILocalData.hpp"
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/Registration.hpp"
#include "game/Blueprints/TappelTemplateRemoteConfigBlueprint.hpp"
#include "game/Controller/Gun.hpp"
#include "game/Controller/HintController.hpp"
#include "game/Controller/Level.hpp"
#include "game/Controller/TargetObject.hpp"
#include "game/Controller/Tutorial.hpp"
#include "game/Data/LevelDataState.hpp"
#include "game/GameManager.hpp"
#include "game/Models/UserLocalData.hpp"
#include "game/PlayerInput.hpp"
#include "game/ResponsiveCamera.hpp"
#include "game/Runtime/Common/SkerrinChoiceSlider.hpp"
#include "game/Scenes/Loading/LoadingSceneInstaller.hpp"
#include "game/Scenes/Loading/LoadingScenePresenter.hpp"
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"
#include "game/Scenes/Main/GamePlayScreenView.hpp"
#include "game/Scenes/Main/GameWinScreenModel.hpp"
#include "game/Scenes/Main/GameWinScreenPresenter.hpp"
#include "game/Scenes/Main/GameWinScreenView.hpp"
#include "game/Scenes/Main/HomeSimpleScreenPresenter.hpp"
#include "game/Scenes/Main/MainSceneInstaller.hpp"
#include "game/Signals/ChangeTextSignal.hpp"
#include "game/Signals/CreateLevelSignal.hpp"
#include "game/Signals/GameWinSignal.hpp"
#include "game/Signals/PlayVFXSignal.hpp"
#include "game/Signals/ResetLevelSignal.hpp"
#include "game/Signals/SignalInstaller.hpp"
#include "game/Signals/SkipLevelSignal.hpp"
#include "game/TappelProjectContext.hpp"
#include "game/TestException.hpp"

namespace Velmora::Tappel {

// Registration is an ordinary call, so it depends neither on the order of static initialisers nor
// on the linker keeping an otherwise unreferenced object file. A class added to the game gets no
// entry until a line is added here.
void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, GameModuleName());
    constexpr const char* Game = "Velmora.Tappel";
    constexpr const char* ControllerNs = "Velmora.Tappel.Controller";
    module.Class<Data::LevelDataState>("LevelDataState", "Velmora.Tappel.Data");
    // The namespace given is the C++ one, not the folder: this header lies under game/Controller,
    // yet the class is in Velmora::Tappel itself.
    module.Class<TargetObject>("TargetObject", Game);
    module.Class<Controller::Gun>("Gun", ControllerNs);
    module.Class<Controller::HintController>("HintController", ControllerNs);
    module.Class<Controller::Level>("Level", ControllerNs);
    module.Class<Controller::Tutorial>("Tutorial", ControllerNs);
    // Listed apart from the other signals, which come after the blueprint table; look in both
    // places when searching for a signal's entry.
    module.Class<Signals::GameWinSignal>("GameWinSignal", "Velmora.Tappel.Signals");

    module.Class<ResponsiveCamera>("ResponsiveCamera", Game);
    module.Class<Runtime::Common::SkerrinChoiceSlider>("SkerrinChoiceSlider", "Velmora.Tappel.Runtime.Common");
    module.Class<PlayerInput>("PlayerInput", Game);
    module.Class<TestException>("TestException", Game);
    // C++ keeps no list of base classes that can be read at run time, so the interface is stated
    // here although the class already derives from it.
    module.Class<Models::UserLocalData>("UserLocalData", "Velmora.Tappel.Models")
        .Interfaces<Tarnwell::Scripts::Models::ILocalData>();
    using Blueprints::TappelTemplateRemoteConfigBlueprint;
    ::Blueprints::RegisterBlueprintTable<TappelTemplateRemoteConfigBlueprint>(
        module, registry, "TappelTemplateRemoteConfigBlueprint", "Velmora.Tappel.Blueprints")
        .Attribute(::Blueprints::BlueprintReaderAttribute{TappelTemplateRemoteConfigBlueprint::DataPath, false,
                                                          ::Blueprints::BlueprintScope::Both})
        .Attribute(::Blueprints::CsvHeaderKeyAttribute{TappelTemplateRemoteConfigBlueprint::HeaderKey});

    // The game flow, its screens and its composition.
    constexpr const char* SignalsNs = "Velmora.Tappel.Signals";
    // The name strings repeat the C++ names by hand, and the compiler does not compare the two, so
    // a typing error here still builds.
    module.Class<Signals::ResetLevelSignal>("ResetLevelSignal", SignalsNs);
    module.Class<Signals::SkipLevelSignal>("SkipLevelSignal", SignalsNs);
    module.Class<Signals::CreateLevelSignal>("CreateLevelSignal", SignalsNs);
    module.Class<Signals::ChangeTextSignal>("ChangeTextSignal", SignalsNs);
    module.Class<Signals::PlayVFXSignal>("PlayVFXSignal", SignalsNs);
    module.Class<Signals::SignalInstaller>("SignalInstaller", SignalsNs);
    // These two interfaces mirror the base list in GameManager.hpp; change both together.
    module.Class<GameManager>("GameManager", Game).Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>();

    using Tarnwell::Scripts::UIModule::ScreenInfoAttribute;
    // The base is the template's gameplay screen, whose library registers before this one.
    module.Class<GamePlayScreenView>("GamePlayScreenView", Game)
        .Base<Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinGameplayScreen>();
    // The key comes from the presenter's own ScreenKey constant, so it is spelled in one place and
    // the attribute follows when it changes.
    module.Class<GamePlayScreenPresenter>("GamePlayScreenPresenter", Game)
        .Base<Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinGameplayScreenPresenter>()
        .Attribute(ScreenInfoAttribute(GamePlayScreenPresenter::ScreenKey));
    module.Class<GameWinScreenView>("GameWinScreenView", Game).Base<Tarnwell::Scripts::UIModule::BaseView>();
    // A plain entry without base or attribute; GameManager creates the model itself and passes it
    // along when it opens the win screen.
    module.Class<GameWinScreenModel>("GameWinScreenModel", Game);
    module.Class<GameWinScreenPresenter>("GameWinScreenPresenter", Game)
        .Attribute(ScreenInfoAttribute(GameWinScreenPresenter::ScreenKey));
    constexpr const char* MainNs = "Velmora.Tappel.Scenes.Main";
    // Extends the template's home presenter but carries the ScreenKey of this class, read through
    // its full Scenes::Main name.
    module.Class<Scenes::Main::HomeSimpleScreenPresenter>("HomeSimpleScreenPresenter", MainNs)
        .Base<Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinHomeSimpleScreenPresenter>()
        .Attribute(ScreenInfoAttribute(Scenes::Main::HomeSimpleScreenPresenter::ScreenKey));
    // Shares its base with the loading scene's installer below, so each of the two scenes has one
    // BaseSceneInstaller entry.
    module.Class<Scenes::Main::MainSceneInstaller>("MainSceneInstaller", MainNs)
        .Base<Tarnwell::Scripts::UIModule::BaseSceneInstaller>();
    constexpr const char* LoadingNs = "Velmora.Tappel.Scenes.Loading";
    module.Class<Scenes::Loading::LoadingScenePresenter>("LoadingScenePresenter", LoadingNs)
        .Base<Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenPresenter>()
        .Attribute(ScreenInfoAttribute(Scenes::Loading::LoadingScenePresenter::ScreenKey));
    module.Class<Scenes::Loading::LoadingSceneInstaller>("LoadingSceneInstaller", LoadingNs)
        .Base<Tarnwell::Scripts::UIModule::BaseSceneInstaller>();
    // Its base is the engine's InstallerComponent and not BaseSceneInstaller, which sets it apart
    // from the two scene installers above.
    module.Class<TappelProjectContext>("TappelProjectContext", Game).Base<Engine::DI::InstallerComponent>();
}

}  // namespace Velmora::Tappel
