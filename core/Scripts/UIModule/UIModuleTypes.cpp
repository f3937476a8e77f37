/*
 * Enters the screen flow's classes and interfaces in the registry it is given, creating no screen,
 * view or manager itself. Each entry pairs a C++ type with a name string and a namespace string,
 * and chained calls add its interfaces, base class or attribute. Entries run from contracts to the
 * types built on them, so an interface or base from this module is already entered when a later
 * entry refers to it.
 */
#include "core/Scripts/UIModule/UIModuleTypes.hpp"

#include "core/Scripts/UIModule/Adapter/IUIItemPresenter.hpp"
#include "core/Scripts/UIModule/Adapter/TViewComponent.hpp"
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"
#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/ImageLoader/LoadImageHelper.hpp"
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupPresenter.hpp"
#include "core/Scripts/UIModule/QueueAction/BaseQueueAction.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionContext.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionInstaller.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionServices.hpp"
#include "core/Scripts/UIModule/QueueAction/PlayTimelineQueueAction.hpp"
#include "core/Scripts/UIModule/QueueAction/PlayTweenQueueAction.hpp"
#include "core/Scripts/UIModule/RootUICanvas.hpp"
#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenFlowInstaller.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/UIModule/UIScreenTransition.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/Registration.hpp"

namespace Tarnwell::Scripts::UIModule {

// The name strings are independent of the C++ identifiers, so renaming a class leaves its
// registered name as it was until the string here is changed too. SimpleTypeName returns these
// strings for types found in the default registry.
void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    constexpr const char* ns = "Tarnwell.Scripts.UIModule";
    Engine::Reflection::ModuleBuilder module(registry, "Tarnwell");
    module.Interface<IUIView>("IUIView", ns);
    module.Interface<IUIPresenter>("IUIPresenter", ns);
    module.Interface<IScreenView>("IScreenView", ns).Interfaces<IUIView>();
    module.Interface<IUIItemPresenter>("IUIItemPresenter", ns).Interfaces<IUIPresenter>();
    module.Class<TViewComponent>("TViewComponent", ns).Interfaces<IUIView>();
    module.Interface<IScreenPresenter>("IScreenPresenter", ns);
    module.Interface<IScreenManager>("IScreenManager", ns);
    module.Class<RootUICanvas>("RootUICanvas", ns);
    module.Class<UIScreenTransition>("UIScreenTransition", ns);
    module.Class<BaseView>("BaseView", ns).Interfaces<IScreenView>();
    module.Class<SceneDirector>("SceneDirector", ns);
    module.Class<BaseSceneInstaller>("BaseSceneInstaller", ns);
    module.Class<ScreenManager>("ScreenManager", ns).Interfaces<IScreenManager, Engine::DI::IDisposable>();
    module.Class<ScreenFlowInstaller>("ScreenFlowInstaller", ns);
    module.Class<LoadImageHelper>("LoadImageHelper", ns);
    module.Interface<IGameQueueAction>("IGameQueueAction", ns);
    module.Class<BaseQueueAction>("BaseQueueAction", ns).Interfaces<IGameQueueAction, Engine::DI::IDisposable>();
    // Names only its base class; the interfaces are stated once, on the BaseQueueAction entry.
    module.Class<PlayTimelineQueueAction>("PlayTimelineQueueAction", ns).Base<BaseQueueAction>();
    module.Class<PlayTweenQueueAction>("PlayTweenQueueAction", ns).Base<BaseQueueAction>();
    module.Class<GameQueueActionServices>("GameQueueActionServices", ns);
    module.Class<GameQueueActionContext>("GameQueueActionContext", ns);
    module.Class<GameQueueActionInstaller>("GameQueueActionInstaller", ns);
    module.Class<NotificationPopupUIView>("NotificationPopupUIView", ns).Base<BaseView>();
    // The popup attribute takes the key from the view's own TemplateKey constant, so presenter and
    // view cannot drift apart on it. The three flags are positional: check their order in the
    // PopupInfoAttribute constructor before changing one.
    module.Class<NotificationPopupPresenter>("NotificationPopupPresenter", ns)
        .Attribute(PopupInfoAttribute(NotificationPopupUIView::TemplateKey, true, false, true));
}

}  // namespace Tarnwell::Scripts::UIModule
