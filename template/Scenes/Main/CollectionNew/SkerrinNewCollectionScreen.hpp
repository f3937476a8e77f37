#pragma once
// The shop screen's view: Home, the coin counter, the category tabs, the grid
// of the current category's cells, the random unlock and "more coins".
//
// The two recycling lists cannot be copied with the view template, so the
// template holds their areas (viewport, content and item template) and the
// view puts the lists on them when it wakes.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/Button.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Scenes/Main/CollectionNew/ItemCollectionGridAdapter.hpp"
#include "template/Scenes/Main/CollectionNew/TopButtonBar.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

class SkerrinNewCollectionScreen : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinNewCollectionScreen";
    static constexpr int CellsPerLine = 3;
    static void BuildTemplate(Engine::GameObject& root);

    Engine::Ref<Engine::UI::Button> btnHome;
    Engine::Ref<Engine::UI::Button> btnUnlockRandom;
    Engine::Ref<Engine::UI::Button> btnAddMoreCoin;
    Engine::Ref<TopButtonBarAdapter> topButtonBarAdapter;
    Engine::Ref<ItemCollectionGridAdapter> itemCollectionGridAdapter;
    Engine::Ref<SkerrinCurrencyView> coinText;

    // The lists' areas in the template: viewport, content, item template.
    Engine::Ref<Engine::RectTransform> tabViewport;
    Engine::Ref<Engine::RectTransform> tabContent;
    Engine::Ref<Engine::RectTransform> tabTemplate;
    Engine::Ref<Engine::RectTransform> gridViewport;
    Engine::Ref<Engine::RectTransform> gridContent;
    Engine::Ref<Engine::RectTransform> cellTemplate;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        BaseView::VisitReferences(visit);
        visit(btnHome);
        visit(btnUnlockRandom);
        visit(btnAddMoreCoin);
        visit(topButtonBarAdapter);
        visit(itemCollectionGridAdapter);
        visit(coinText);
        visit(tabViewport);
        visit(tabContent);
        visit(tabTemplate);
        visit(gridViewport);
        visit(gridContent);
        visit(cellTemplate);
    }

protected:
    void ViewAwakeEvent() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
