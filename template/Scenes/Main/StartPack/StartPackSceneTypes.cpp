/*
 * Registers the start-pack screen's views and presenters with the reflection module, all under one
 * namespace string.
 */
#include "template/Scenes/TemplateSceneTypes.hpp"

#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "template/Scenes/Main/StartPack/SkerrinStartPackScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void RegisterStartPackSceneTypes(Engine::Reflection::ModuleBuilder& module) {
    using Tarnwell::Scripts::UIModule::BaseView;
    using Tarnwell::Scripts::UIModule::ScreenInfoAttribute;
    namespace Pack = Main::StartPack;
    // Plain text that the compiler does not check against the real namespace, so a rename has to
    // change both.
    constexpr const char* pack = "Velmora.Skerrin.Skerrin.Scenes.Main.StartPack";
    module.Class<Pack::SkerrinStartPackItemView>("SkerrinStartPackItemView", pack)
        .Base<Tarnwell::Scripts::UIModule::TViewComponent>();
    module.Class<Pack::SkerrinStartPackItemPresenter>("SkerrinStartPackItemPresenter", pack);
    module.Class<Pack::SkerrinStaterPackScreenView>("SkerrinStaterPackScreenView", pack).Base<BaseView>();
    // The attribute ties the presenter to its view through TemplateKey, the view's own constant,
    // so the key is written in one place.
    module.Class<Pack::SkerrinStartPackScreenPresenter>("SkerrinStartPackScreenPresenter", pack)
        .Attribute(ScreenInfoAttribute(Pack::SkerrinStaterPackScreenView::TemplateKey));
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
