/*
 * Adds the loading scene's view, presenter and installer to a reflection module, all under one
 * namespace string. The view and the installer are registered with their base class; the presenter
 * carries a screen attribute instead.
 */
#include "template/Scenes/TemplateSceneTypes.hpp"

#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "template/Scenes/Loading/SkerrinLoadingSceneInstaller.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenPresenter.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void RegisterLoadingSceneTypes(Engine::Reflection::ModuleBuilder& module) {
    using Tarnwell::Scripts::UIModule::BaseView;
    constexpr const char* loading = "Velmora.Skerrin.Skerrin.Scenes.Loading";
    module.Class<Loading::SkerrinLoadingScreenView>("SkerrinLoadingScreenView", loading).Base<BaseView>();
    // ScreenKey holds the same text as the view's registered name above, so a rename has to change
    // both.
    module.Class<Loading::SkerrinLoadingScreenPresenter>("SkerrinLoadingScreenPresenter", loading)
        .Attribute(Tarnwell::Scripts::UIModule::ScreenInfoAttribute(
            Loading::SkerrinLoadingScreenPresenter::ScreenKey));
    module.Class<Loading::SkerrinLoadingSceneInstaller>("SkerrinLoadingSceneInstaller", loading)
        .Base<Tarnwell::Scripts::UIModule::BaseSceneInstaller>();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
