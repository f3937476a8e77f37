// The game's classes in the class registry, by their full names and module.
#include "game/GameTypes.hpp"

#include <gtest/gtest.h>

#include "engine/Reflection/TypeRegistry.hpp"
#include "game/Controller/Level.hpp"

namespace {

TEST(GameTypesTest, TheGamesClassesAreRegisteredUnderTheirNamespacesInOrder) {
    Engine::Reflection::TypeRegistry registry;
    Velmora::Tappel::RegisterTypes(registry);
    std::vector<std::string> names;
    for (const auto* type : registry.Types()) {
        EXPECT_EQ(type->Module, "Velmora.Tappel");
        names.push_back(type->FullName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Velmora.Tappel.Data.LevelDataState", "Velmora.Tappel.TargetObject",
                         "Velmora.Tappel.Controller.Gun", "Velmora.Tappel.Controller.HintController",
                         "Velmora.Tappel.Controller.Level", "Velmora.Tappel.Controller.Tutorial",
                         "Velmora.Tappel.Signals.GameWinSignal"}));
    EXPECT_NE(registry.Find<Velmora::Tappel::Controller::Level>(), nullptr);
}

}  // namespace
