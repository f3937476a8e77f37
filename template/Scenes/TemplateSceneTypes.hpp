#pragma once
// The template screens' classes in the class registry: views, presenters
// with their screen attributes, widgets.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void RegisterTemplateSceneTypes(Engine::Reflection::ModuleBuilder& module);

// Its groups, one unit each so that they build side by side.
void RegisterLoadingSceneTypes(Engine::Reflection::ModuleBuilder& module);
void RegisterCollectionSceneTypes(Engine::Reflection::ModuleBuilder& module);
void RegisterStartPackSceneTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Scenes
