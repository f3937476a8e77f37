/*
 * Enters the template's widgets, popup views and popup presenters in the class registry under
 * their namespace names. Popup presenters carry an attribute with the view's TemplateKey and three
 * display flags, which ties the presenter to the prefab that RegisterTemplateViews adds under the
 * same key. The main, loading, collection and start-pack screens are added by their own functions,
 * called at the end with the same module builder.
 */
#include "template/Scenes/TemplateSceneTypes.hpp"

#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenUtils.hpp"
#include "template/Scenes/Common/SkerrinAdsButton.hpp"
#include "template/Scenes/Common/SkerrinLuckyBarView.hpp"
#include "template/Scenes/Common/SkerrinOnOffButton.hpp"
#include "template/Scenes/Common/SkerrinSettingButtonView.hpp"
#include "template/Scenes/Common/SkerrinStarRateView.hpp"
#include "template/Scenes/Main/MainSceneTypes.hpp"
#include "template/Scenes/Popups/SkerrinConnectErrorPresenter.hpp"
#include "template/Scenes/Popups/SkerrinDailyRewardPopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinItemUnlockPopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinRateGameScreenPresenter.hpp"
#include "template/Scenes/Popups/SkerrinSettingPopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinSuggestPopupPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void RegisterTemplateSceneTypes(Engine::Reflection::ModuleBuilder& module) {
    using Tarnwell::Scripts::UIModule::BaseView;
    using Tarnwell::Scripts::UIModule::PopupInfoAttribute;
    // These are the dotted names the registry receives as text. Nothing ties them to the C++
    // namespaces, so moving a class means changing them by hand.
    constexpr const char* scenes = "Velmora.Skerrin.Skerrin.Scenes";
    constexpr const char* popups = "Velmora.Skerrin.Skerrin.Scenes.Popups";
    // The shared widgets are registered with neither a base nor a screen attribute, as they are
    // parts placed inside screens and are not opened by themselves.
    module.Class<SkerrinBaseScreenUtils>("SkerrinBaseScreenUtils", scenes);
    module.Class<SkerrinAdsButton>("SkerrinAdsButton", scenes);
    module.Class<SkerrinOnOffButton>("SkerrinOnOffButton", scenes);
    module.Class<SkerrinSettingButtonView>("SkerrinSettingButtonView", scenes);
    module.Class<SkerrinStarRateView>("SkerrinStarRateView", scenes);
    module.Class<SkerrinLuckyBarView>("SkerrinLuckyBarView", scenes);

    // A popup takes two entries: the view, with BaseView named as its base, and the presenter,
    // with the attribute that describes how the popup is shown.
    module.Class<Popups::SkerrinConnectErrorPopupView>("SkerrinConnectErrorPopupView", popups)
        .Base<BaseView>();
    // The flags stand for blur, closing by a tap outside, and overlay, in that order. Here true,
    // false, false means a blurred background and no closing by an outside tap, so the player
    // cannot dismiss the connection error by tapping beside it.
    module.Class<Popups::SkerrinConnectErrorPresenter>("SkerrinConnectErrorPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinConnectErrorPopupView::TemplateKey, true, false, false));
    module.Class<Popups::SkerrinItemUnlockPopupView>("SkerrinItemUnlockPopupView", popups).Base<BaseView>();
    module.Class<Popups::SkerrinItemUnlockPopupPresenter>("SkerrinItemUnlockPopupPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinItemUnlockPopupView::TemplateKey, true, true, false));
    // The flags true, true, false differ from the connection error's in the second place: a tap
    // outside closes this popup. The item-unlock, rating and settings popups use the same set.
    module.Class<Popups::SkerrinSuggestPopupView>("SkerrinSuggestPopupView", popups).Base<BaseView>();
    module.Class<Popups::SkerrinSuggestPopupPresenter>("SkerrinSuggestPopupPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinSuggestPopupView::TemplateKey, true, true, false));
    module.Class<Popups::SkerrinRateGameScreenView>("SkerrinRateGameScreenView", popups).Base<BaseView>();
    module.Class<Popups::SkerrinRateGameScreenPresenter>("SkerrinRateGameScreenPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinRateGameScreenView::TemplateKey, true, true, false));
    module.Class<Popups::SkerrinSettingPopupView>("SkerrinSettingPopupView", popups).Base<BaseView>();
    module.Class<Popups::SkerrinSettingPopupPresenter>("SkerrinSettingPopupPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinSettingPopupView::TemplateKey, true, true, false));
    // One item inside the daily-reward popup, not a popup of its own, so its base is
    // TViewComponent in place of BaseView and its presenter below has no popup attribute.
    module.Class<Popups::SkerrinDailyRewardItemView>("SkerrinDailyRewardItemView", popups)
        .Base<Tarnwell::Scripts::UIModule::TViewComponent>();
    module.Class<Popups::SkerrinDailyRewardItemPresenter>("SkerrinDailyRewardItemPresenter", popups);
    module.Class<Popups::SkerrinDailyRewardPopupView>("SkerrinDailyRewardPopupView", popups).Base<BaseView>();
    // No blur, closed by a tap outside, no overlay.
    module.Class<Popups::SkerrinDailyRewardPopupPresenter>("SkerrinDailyRewardPopupPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinDailyRewardPopupView::TemplateKey, false, true, false));

    // A screen left out of both this function and these groups is not registered from here, so a
    // new group needs its call added to this list.
    Main::RegisterMainSceneTypes(module);
    RegisterLoadingSceneTypes(module);
    RegisterCollectionSceneTypes(module);
    RegisterStartPackSceneTypes(module);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
