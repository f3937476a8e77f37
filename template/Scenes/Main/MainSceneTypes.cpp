/*
 * Fills the class registry with the main scene's types, each under a string name and a dotted
 * namespace. A screen is entered as a pair: its view with a base class, then its presenter with a
 * screen attribute built from that view's TemplateKey, which ties the two together. Cell views,
 * cell presenters, the grid adapter and the scene installer are entered without a screen
 * attribute, since they are not screens. Within this function a base class that is itself
 * registered here comes before the classes that name it.
 */
#include "template/Scenes/Main/MainSceneTypes.hpp"

#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"
#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "template/Scenes/Main/Collection/SkerrinCollectionScreenPresenter.hpp"
#include "template/Scenes/Main/EndGame/SkerrinAlternateEndScreenPresenters.hpp"
#include "template/Scenes/Main/EndGame/SkerrinLoseScreenPresenter.hpp"
#include "template/Scenes/Main/EndGame/SkerrinWinScreenPresenter.hpp"
#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"
#include "template/Scenes/Main/LevelSelect/SkerrinLevelSelectScreenPresenter.hpp"
#include "template/Scenes/Main/SkerrinMainSceneInstaller.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

// The names are plain strings that the compiler does not compare with the C++ types, so renaming a
// class or moving it to another namespace means changing its string here too.
void RegisterMainSceneTypes(Engine::Reflection::ModuleBuilder& module) {
    using Tarnwell::Scripts::UIModule::BaseSceneInstaller;
    using Tarnwell::Scripts::UIModule::BaseView;
    using Tarnwell::Scripts::UIModule::ScreenInfoAttribute;
    using Tarnwell::Scripts::UIModule::TViewComponent;
    // Dots stand where C++ has double colons; the string follows the enclosing namespace of this
    // function.
    constexpr const char* ns = "Velmora.Skerrin.Skerrin.Scenes.Main";

    module.Class<SkerrinGameplayScreen>("SkerrinGameplayScreen", ns).Base<BaseView>();
    // The key is read from the view's constant and not typed again, so changing TemplateKey in the
    // view carries over to its presenter's attribute.
    module.Class<SkerrinGameplayScreenPresenter>("SkerrinGameplayScreenPresenter", ns)
        .Attribute(ScreenInfoAttribute(SkerrinGameplayScreen::TemplateKey));

    module.Class<SkerrinHomeSimpleScreenView>("SkerrinHomeSimpleScreenView", ns).Base<BaseView>();
    module.Class<SkerrinHomeSimpleScreenPresenter>("SkerrinHomeSimpleScreenPresenter", ns)
        .Attribute(ScreenInfoAttribute(SkerrinHomeSimpleScreenView::TemplateKey));
    module.Class<SkerrinHomeTapToPlayScreenView>("SkerrinHomeTapToPlayScreenView", ns).Base<BaseView>();
    module.Class<SkerrinHomeTapToPlayScreenPresenter>("SkerrinHomeTapToPlayScreenPresenter", ns)
        .Attribute(ScreenInfoAttribute(SkerrinHomeTapToPlayScreenView::TemplateKey));

    // Cell views derive from TViewComponent, where screen views derive from BaseView: they are
    // rows inside a list and are not opened by themselves.
    module.Class<SkerrinLevelItemView>("SkerrinLevelItemView", ns).Base<TViewComponent>();
    // This is the class the level-select cell template really carries; its registered base is the
    // plain level item, the view type the grid adapter is declared with.
    module.Class<SkerrinLevelItemWithStarView>("SkerrinLevelItemWithStarView", ns).Base<SkerrinLevelItemView>();
    module.Class<SkerrinLevelItemPresenter>("SkerrinLevelItemPresenter", ns);
    module.Class<SkerrinLevelGridAdapter>("SkerrinLevelGridAdapter", ns);
    module.Class<SkerrinLevelSelectScreenView>("SkerrinLevelSelectScreenView", ns).Base<BaseView>();
    module.Class<SkerrinLevelSelectScreenPresenter>("SkerrinLevelSelectScreenPresenter", ns)
        .Attribute(ScreenInfoAttribute(SkerrinLevelSelectScreenView::TemplateKey));
    module.Class<SkerrinMainSceneInstaller>("SkerrinMainSceneInstaller", ns).Base<BaseSceneInstaller>();

    module.Class<SkerrinLoseScreenView>("SkerrinLoseScreenView", ns).Base<BaseView>();
    module.Class<SkerrinLoseScreenPresenter>("SkerrinLoseScreenPresenter", ns)
        .Attribute(ScreenInfoAttribute(SkerrinLoseScreenView::TemplateKey));
    module.Class<SkerrinWinScreenView>("SkerrinWinScreenView", ns).Base<BaseView>();
    module.Class<SkerrinWinScreenPresenter>("SkerrinWinScreenPresenter", ns)
        .Attribute(ScreenInfoAttribute(SkerrinWinScreenView::TemplateKey));
    // Shared base of the two OP2 end screens below. It has no presenter or attribute of its own,
    // so it is not entered as a screen.
    module.Class<BaseEndGameScreenView>("BaseEndGameScreenView", ns).Base<BaseView>();
    module.Class<SkerrinLoseOP2Screen>("SkerrinLoseOP2Screen", ns).Base<BaseEndGameScreenView>();
    // The spelling differs between view and presenter, OP2 against Op2, and the lose presenter has
    // no "Screen" in its name while the win one does. The strings repeat the C++ names exactly, so
    // keep these differences.
    module.Class<SkerrinLoseOp2Presenter>("SkerrinLoseOp2Presenter", ns)
        .Attribute(ScreenInfoAttribute(SkerrinLoseOP2Screen::TemplateKey));
    module.Class<SkerrinWinOP2Screen>("SkerrinWinOP2Screen", ns).Base<BaseEndGameScreenView>();
    module.Class<SkerrinWinOp2ScreenPresenter>("SkerrinWinOp2ScreenPresenter", ns)
        .Attribute(ScreenInfoAttribute(SkerrinWinOP2Screen::TemplateKey));

    // The collection types live in nested C++ namespaces, so they need their own namespace
    // strings: the screen and the base item view in the first, the concrete item and its presenter
    // in the second.
    constexpr const char* collection = "Velmora.Skerrin.Skerrin.Scenes.Main.Collection";
    constexpr const char* elements = "Velmora.Skerrin.Skerrin.Scenes.Main.Collection.Elements";
    module.Class<Collection::BaseItemCollectionView>("BaseItemCollectionView", collection).Base<TViewComponent>();
    module.Class<Collection::Elements::ItemCollectionItemView>("ItemCollectionItemView", elements)
        .Base<Collection::BaseItemCollectionView>();
    module.Class<Collection::Elements::ItemCollectionItemPresenter>("ItemCollectionItemPresenter", elements);
    module.Class<Collection::SkerrinCollectionScreenView>("SkerrinCollectionScreenView", collection).Base<BaseView>();
    module.Class<Collection::SkerrinCollectionScreenPresenter>("SkerrinCollectionScreenPresenter", collection)
        .Attribute(ScreenInfoAttribute(Collection::SkerrinCollectionScreenView::TemplateKey));
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
