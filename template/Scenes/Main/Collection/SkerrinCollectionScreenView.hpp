#pragma once
// The older collection screen's view: Home, the coin counter, the Characters
// and Items tabs (each an on/off button), the grid of item cells, and a
// Watch Ads button.
//
// The recycling grid cannot be copied with the view template, so the
// template holds its area (viewport, content, cell template) and the view
// puts the grid on it when it wakes.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/Button.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Scenes/Common/SkerrinOnOffButton.hpp"
#include "template/Scenes/Main/Collection/Elements/ItemCollectionAdapter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection {

class SkerrinCollectionScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinCollectionScreenView";
    static constexpr int CellsPerLine = 3;
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<SkerrinCurrencyView> CoinText;
    Engine::Ref<Engine::UI::Button> HomeButton;
    Engine::Ref<SkerrinOnOffButton> CharactersButton;
    Engine::Ref<SkerrinOnOffButton> ItemsButton;
    Engine::Ref<Engine::UI::Button> WatchAdsButton;
    Engine::Ref<Elements::ItemCollectionAdapter> ItemCollectionAdapter;

    // The grid's area in the template: viewport, content, cell template.
    Engine::Ref<Engine::RectTransform> gridViewport;
    Engine::Ref<Engine::RectTransform> gridContent;
    Engine::Ref<Engine::RectTransform> cellTemplate;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(CoinText);
        visit(HomeButton);
        visit(CharactersButton);
        visit(ItemsButton);
        visit(WatchAdsButton);
        visit(ItemCollectionAdapter);
        visit(gridViewport);
        visit(gridContent);
        visit(cellTemplate);
    }

protected:
    void ViewAwakeEvent() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection
