#pragma once
// The item-unlock popup's view: the coin counter, the item's picture, the get
// button that waits for a rewarded ad, and the skip and home buttons.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "template/Scenes/Common/SkerrinAdsButton.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinItemUnlockPopupView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinItemUnlockPopupView";
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<SkerrinCurrencyView> currencyView;
    Engine::Ref<Engine::UI::Image> imgItem;
    Engine::Ref<Engine::UI::Button> btnHome;
    Engine::Ref<Engine::UI::Button> btnSkip;
    Engine::Ref<SkerrinAdsButton> btnGet;

    SkerrinCurrencyView* CurrencyView() const { return currencyView.Get(); }
    Engine::UI::Image* ImgItem() const { return imgItem.Get(); }
    Engine::UI::Button* BtnHome() const { return btnHome.Get(); }
    SkerrinAdsButton* BtnGet() const { return btnGet.Get(); }
    Engine::UI::Button* BtnSkip() const { return btnSkip.Get(); }

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(currencyView);
        visit(imgItem);
        visit(btnHome);
        visit(btnSkip);
        visit(btnGet);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
