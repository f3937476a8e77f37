#pragma once
// The template's main-scene screens in the class registry: views, presenters
// with their screen attributes, the level cells, the scene installer.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

void RegisterMainSceneTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
