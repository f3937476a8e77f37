/*
 * Registers the shop screen's classes with the reflection module builder, each by its name and one
 * shared namespace text. The cell and tab views are recorded with TViewComponent as base and the
 * screen with BaseView, while the presenters and the view helper name no base.
 */
#include "template/Scenes/TemplateSceneTypes.hpp"

#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void RegisterCollectionSceneTypes(Engine::Reflection::ModuleBuilder& module) {
    using Tarnwell::Scripts::UIModule::BaseView;
    using Tarnwell::Scripts::UIModule::ScreenInfoAttribute;
    namespace Shop = Main::CollectionNew;
    constexpr const char* shop = "Velmora.Skerrin.Skerrin.Scenes.Main.CollectionNew";
    module.Class<Shop::ItemCollectionItemView>("ItemCollectionItemView", shop)
        .Base<Tarnwell::Scripts::UIModule::TViewComponent>();
    module.Class<Shop::ItemCollectionItemPresenter>("ItemCollectionItemPresenter", shop);
    module.Class<Shop::SkerrinCollectionItemViewHelper>("SkerrinCollectionItemViewHelper", shop);
    module.Class<Shop::TopButtonBarItemView>("TopButtonBarItemView", shop)
        .Base<Tarnwell::Scripts::UIModule::TViewComponent>();
    module.Class<Shop::TopButtonPresenter>("TopButtonPresenter", shop);
    module.Class<Shop::SkerrinNewCollectionScreen>("SkerrinNewCollectionScreen", shop).Base<BaseView>();
    // The screen info takes its key from the view's own TemplateKey, so a change of the key there
    // carries over to here and the two cannot drift apart.
    module.Class<Shop::SkerrinNewCollectionScreenPresenter>("SkerrinNewCollectionScreenPresenter", shop)
        .Attribute(ScreenInfoAttribute(Shop::SkerrinNewCollectionScreen::TemplateKey));
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
