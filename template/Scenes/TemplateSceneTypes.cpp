#include "template/Scenes/TemplateSceneTypes.hpp"

#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenUtils.hpp"
#include "template/Scenes/Common/SkerrinAdsButton.hpp"
#include "template/Scenes/Common/SkerrinLuckyBarView.hpp"
#include "template/Scenes/Common/SkerrinOnOffButton.hpp"
#include "template/Scenes/Common/SkerrinSettingButtonView.hpp"
#include "template/Scenes/Common/SkerrinStarRateView.hpp"
#include "template/Scenes/Loading/SkerrinLoadingSceneInstaller.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenPresenter.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreenPresenter.hpp"
#include "template/Scenes/Main/MainSceneTypes.hpp"
#include "template/Scenes/Main/StartPack/SkerrinStartPackScreenPresenter.hpp"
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
    using Tarnwell::Scripts::UIModule::ScreenInfoAttribute;
    constexpr const char* scenes = "Velmora.Skerrin.Skerrin.Scenes";
    constexpr const char* popups = "Velmora.Skerrin.Skerrin.Scenes.Popups";
    module.Class<SkerrinBaseScreenUtils>("SkerrinBaseScreenUtils", scenes);
    module.Class<SkerrinAdsButton>("SkerrinAdsButton", scenes);
    module.Class<SkerrinOnOffButton>("SkerrinOnOffButton", scenes);
    module.Class<SkerrinSettingButtonView>("SkerrinSettingButtonView", scenes);
    module.Class<SkerrinStarRateView>("SkerrinStarRateView", scenes);
    module.Class<SkerrinLuckyBarView>("SkerrinLuckyBarView", scenes);

    module.Class<Popups::SkerrinConnectErrorPopupView>("SkerrinConnectErrorPopupView", popups)
        .Base<BaseView>();
    module.Class<Popups::SkerrinConnectErrorPresenter>("SkerrinConnectErrorPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinConnectErrorPopupView::TemplateKey, true, false, false));
    module.Class<Popups::SkerrinItemUnlockPopupView>("SkerrinItemUnlockPopupView", popups).Base<BaseView>();
    module.Class<Popups::SkerrinItemUnlockPopupPresenter>("SkerrinItemUnlockPopupPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinItemUnlockPopupView::TemplateKey, true, true, false));
    module.Class<Popups::SkerrinSuggestPopupView>("SkerrinSuggestPopupView", popups).Base<BaseView>();
    module.Class<Popups::SkerrinSuggestPopupPresenter>("SkerrinSuggestPopupPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinSuggestPopupView::TemplateKey, true, true, false));
    module.Class<Popups::SkerrinRateGameScreenView>("SkerrinRateGameScreenView", popups).Base<BaseView>();
    module.Class<Popups::SkerrinRateGameScreenPresenter>("SkerrinRateGameScreenPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinRateGameScreenView::TemplateKey, true, true, false));
    module.Class<Popups::SkerrinSettingPopupView>("SkerrinSettingPopupView", popups).Base<BaseView>();
    module.Class<Popups::SkerrinSettingPopupPresenter>("SkerrinSettingPopupPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinSettingPopupView::TemplateKey, true, true, false));
    module.Class<Popups::SkerrinDailyRewardItemView>("SkerrinDailyRewardItemView", popups)
        .Base<Tarnwell::Scripts::UIModule::TViewComponent>();
    module.Class<Popups::SkerrinDailyRewardItemPresenter>("SkerrinDailyRewardItemPresenter", popups);
    module.Class<Popups::SkerrinDailyRewardPopupView>("SkerrinDailyRewardPopupView", popups).Base<BaseView>();
    // No blur, closed by a tap outside, no overlay.
    module.Class<Popups::SkerrinDailyRewardPopupPresenter>("SkerrinDailyRewardPopupPresenter", popups)
        .Attribute(PopupInfoAttribute(Popups::SkerrinDailyRewardPopupView::TemplateKey, false, true, false));

    Main::RegisterMainSceneTypes(module);
    constexpr const char* loading = "Velmora.Skerrin.Skerrin.Scenes.Loading";
    module.Class<Loading::SkerrinLoadingScreenView>("SkerrinLoadingScreenView", loading).Base<BaseView>();
    module.Class<Loading::SkerrinLoadingScreenPresenter>("SkerrinLoadingScreenPresenter", loading)
        .Attribute(Tarnwell::Scripts::UIModule::ScreenInfoAttribute(
            Loading::SkerrinLoadingScreenPresenter::ScreenKey));
    module.Class<Loading::SkerrinLoadingSceneInstaller>("SkerrinLoadingSceneInstaller", loading)
        .Base<Tarnwell::Scripts::UIModule::BaseSceneInstaller>();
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
    module.Class<Shop::SkerrinNewCollectionScreenPresenter>("SkerrinNewCollectionScreenPresenter", shop)
        .Attribute(ScreenInfoAttribute(Shop::SkerrinNewCollectionScreen::TemplateKey));

    namespace Pack = Main::StartPack;
    constexpr const char* pack = "Velmora.Skerrin.Skerrin.Scenes.Main.StartPack";
    module.Class<Pack::SkerrinStartPackItemView>("SkerrinStartPackItemView", pack)
        .Base<Tarnwell::Scripts::UIModule::TViewComponent>();
    module.Class<Pack::SkerrinStartPackItemPresenter>("SkerrinStartPackItemPresenter", pack);
    module.Class<Pack::SkerrinStaterPackScreenView>("SkerrinStaterPackScreenView", pack).Base<BaseView>();
    module.Class<Pack::SkerrinStartPackScreenPresenter>("SkerrinStartPackScreenPresenter", pack)
        .Attribute(ScreenInfoAttribute(Pack::SkerrinStaterPackScreenView::TemplateKey));
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
