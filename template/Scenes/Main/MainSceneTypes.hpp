#pragma once
// The template's main-scene screens in the class registry (views, presenters
// with their screen attributes, the level cells, the scene installer) and
// their view templates in the asset catalog.
#include "engine/Reflection/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

void RegisterMainSceneTypes(Engine::Reflection::ModuleBuilder& module);
// Keys already in the catalog keep their templates (a game's own first).
void RegisterMainSceneViews();

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
