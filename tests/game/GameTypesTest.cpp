// The game's classes in the class registry, by their full names and module.
#include "game/GameTypes.hpp"

#include <gtest/gtest.h>

#include "core/CoreTypes.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "game/Controller/Level.hpp"

namespace {

TEST(GameTypesTest, TheGamesClassesAreRegisteredUnderTheirNamespacesInOrder) {
    // The game's record and table stand on the kit's record and table bases.
    Engine::Reflection::TypeRegistry registry;
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);
    const std::size_t before = registry.Types().size();
    Velmora::Tappel::RegisterTypes(registry);
    std::vector<std::string> names;
    for (std::size_t i = before; i < registry.Types().size(); ++i) {
        const auto* type = registry.Types()[i];
        EXPECT_EQ(type->Module, "Velmora.Tappel");
        names.push_back(type->FullName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Velmora.Tappel.Data.LevelDataState", "Velmora.Tappel.TargetObject",
                         "Velmora.Tappel.Controller.Gun", "Velmora.Tappel.Controller.HintController",
                         "Velmora.Tappel.Controller.Level", "Velmora.Tappel.Controller.Tutorial",
                         "Velmora.Tappel.Signals.GameWinSignal", "Velmora.Tappel.ResponsiveCamera",
                         "Velmora.Tappel.Runtime.Common.SkerrinChoiceSlider", "Velmora.Tappel.PlayerInput",
                         "Velmora.Tappel.TestException", "Velmora.Tappel.Models.UserLocalData",
                         "Velmora.Tappel.Blueprints.TappelTemplateRemoteConfigBlueprint"}));
    EXPECT_NE(registry.Find<Velmora::Tappel::Controller::Level>(), nullptr);
}

}  // namespace
