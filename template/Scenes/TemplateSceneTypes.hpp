#pragma once
// The template screens' classes in the class registry: views, presenters
// with their screen attributes, widgets.
#include "engine/Reflection/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void RegisterTemplateSceneTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Scenes
