// The game's classes in the class registry, by their full names and module.
#include "game/GameTypes.hpp"

#include <gtest/gtest.h>

#include "core/CoreTypes.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "services/ServicesModule.hpp"
#include "template/TemplateTypes.hpp"
#include "game/Controller/Level.hpp"

namespace GameTypesTest {
namespace {

// Registration order is part of what is checked, so this test fails when a class is added,
// removed, renamed or moved in the game's RegisterTypes, until the list below is changed to match.
TEST(GameTypesTest, TheGamesClassesAreRegisteredUnderTheirNamespacesInOrder) {
    // The game's record and table stand on the kit's bases, its screens on the template's.
    Engine::Reflection::TypeRegistry registry;
    // The four libraries below the game are registered first, in layer order, so that the bases
    // the game's classes stand on are already known when its own call runs.
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);
    Core::RegisterTypes(registry);
    Skerrin::RegisterTypes(registry);
    // New types are appended to the registry's list, so the count taken here is the index of the
    // game's first type. The loop starts from it and sees none of the types of the lower layers.
    const std::size_t before = registry.Types().size();
    Velmora::Tappel::RegisterTypes(registry);
    std::vector<std::string> names;
    for (std::size_t i = before; i < registry.Types().size(); ++i) {
        const auto* type = registry.Types()[i];
        // An EXPECT rather than an ASSERT: a wrong module is reported for that type, while the
        // remaining names are still collected for the comparison below.
        EXPECT_EQ(type->Module, "Velmora.Tappel");
        names.push_back(type->FullName);
    }
    // Whole vectors are compared, so a missing, extra or swapped name fails as surely as a
    // misspelt one.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Velmora.Tappel.Data.LevelDataState", "Velmora.Tappel.TargetObject",
                         "Velmora.Tappel.Controller.Gun", "Velmora.Tappel.Controller.HintController",
                         "Velmora.Tappel.Controller.Level", "Velmora.Tappel.Controller.Tutorial",
                         "Velmora.Tappel.Signals.GameWinSignal", "Velmora.Tappel.ResponsiveCamera",
                         "Velmora.Tappel.Runtime.Common.SkerrinChoiceSlider", "Velmora.Tappel.PlayerInput",
                         "Velmora.Tappel.TestException", "Velmora.Tappel.Models.UserLocalData",
                         "Velmora.Tappel.Blueprints.TappelTemplateRemoteConfigBlueprint",
                         "Velmora.Tappel.Signals.ResetLevelSignal", "Velmora.Tappel.Signals.SkipLevelSignal",
                         "Velmora.Tappel.Signals.CreateLevelSignal", "Velmora.Tappel.Signals.ChangeTextSignal",
                         "Velmora.Tappel.Signals.PlayVFXSignal", "Velmora.Tappel.Signals.SignalInstaller",
                         "Velmora.Tappel.GameManager", "Velmora.Tappel.GamePlayScreenView",
                         "Velmora.Tappel.GamePlayScreenPresenter", "Velmora.Tappel.GameWinScreenView",
                         "Velmora.Tappel.GameWinScreenModel", "Velmora.Tappel.GameWinScreenPresenter",
                         "Velmora.Tappel.Scenes.Main.HomeSimpleScreenPresenter",
                         "Velmora.Tappel.Scenes.Main.MainSceneInstaller",
                         "Velmora.Tappel.Scenes.Loading.LoadingScenePresenter",
                         "Velmora.Tappel.Scenes.Loading.LoadingSceneInstaller", "Velmora.Tappel.TappelProjectContext"}));
    // The list above proves only strings. This lookup goes by the C++ type, which shows that a
    // registration is tied to the class itself and not just to its name.
    EXPECT_NE(registry.Find<Velmora::Tappel::Controller::Level>(), nullptr);
}

}  // namespace
}  // namespace GameTypesTest
