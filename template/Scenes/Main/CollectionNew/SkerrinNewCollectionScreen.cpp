#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreen.hpp"

#include "engine/UI/RectMask2D.hpp"
#include "template/Scenes/Common/SkerrinGridArea.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

namespace Look = SkerrinLook;

namespace {

// A list's area: the viewport (clipping) with its content stretched inside.
Engine::RectTransform* Area(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                            Engine::Vector2 position, Engine::RectTransform*& content) {
    Engine::GameObject* viewport = Engine::UI::DefaultControls::CreateUIObject(name, parent);
    auto* rect = ViewKit::Place(viewport->GetComponent<Engine::RectTransform>(), size, position);
    viewport->AddComponent<Engine::UI::RectMask2D>();
    Engine::GameObject* inner = Engine::UI::DefaultControls::CreateUIObject("Content", viewport->GetTransform());
    content = inner->GetComponent<Engine::RectTransform>();
    return rect;
}

}  // namespace

void SkerrinNewCollectionScreen::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinNewCollectionScreen>();
    Engine::Transform* screen = root.GetTransform();
    ViewKit::Backdrop(screen);

    view->btnHome = ViewKit::CircleButton("btnHome", screen, "\u2302", ViewKit::SlotStyle(), 130, {-440, 840});
    ViewKit::Title("Title", screen, "SHOP", {-40, 840}, 420);

    // The coin counter: a navy pill with a coin and the amount.
    Engine::UI::Image* pill = Engine::UI::DefaultControls::CreateImage("coinText", screen);
    pill->SetSprite(ViewKit::RoundedSprite({300, 110}, 55, Look::Slot, Look::PanelOutline, Look::SlotEdge));
    ViewKit::Place(pill->GetRectTransform(), {300, 110}, {360, 840});
    pill->SetRaycastTarget(false);
    Engine::UI::Image* coin = Engine::UI::DefaultControls::CreateImage("CurrencyIcon", pill->GetTransform());
    coin->SetSprite(ViewKit::CircleSprite(70, Look::Sun, 6.0f, Look::SunEdge));
    ViewKit::Place(coin->GetRectTransform(), {70, 70}, {-100, 0});
    coin->SetRaycastTarget(false);
    auto* counter = pill->GetGameObject()->AddComponent<SkerrinCurrencyView>();
    counter->currencyId = "Coin";
    counter->CurrencyIcon = coin->GetGameObject();
    counter->currencyValueText =
        ViewKit::Label("Value", pill->GetTransform(), "0", Look::BodySize, Look::Cream, {180, 80}, {35, 0}, true);
    view->coinText = counter;

    Engine::RectTransform* content = nullptr;
    view->tabViewport = Area("TopButtonBar", screen, {1000, 150}, {0, 680}, content);
    view->tabContent = content;
    view->tabTemplate = TopButtonBarItemView::BuildTemplate(view->tabViewport->GetTransform())
                            ->GetComponent<Engine::RectTransform>();

    Engine::UI::Image* board = ViewKit::Panel("Board", screen, {1040, 1280}, {0, -30});
    board->SetRaycastTarget(false);
    view->gridViewport = Area("ItemCollectionGrid", screen, {1000, 1240}, {0, -30}, content);
    view->gridContent = content;
    view->cellTemplate = ItemCollectionItemView::BuildTemplate(view->gridViewport->GetTransform())
                             ->GetComponent<Engine::RectTransform>();

    view->btnUnlockRandom =
        ViewKit::RoundButton("btnUnlockRandom", screen, "\u25B6 RANDOM", ViewKit::SkyStyle(), {460, 150}, {-255, -810});
    view->btnAddMoreCoin =
        ViewKit::RoundButton("btnAddMoreCoin", screen, "\u25B6 +500", ViewKit::SunStyle(), {460, 150}, {255, -810});
}

void SkerrinNewCollectionScreen::ViewAwakeEvent() {
    if (tabViewport && tabContent && !topButtonBarAdapter) {
        auto* tabs = tabViewport->GetGameObject()->AddComponent<TopButtonBarAdapter>();
        tabs->SetViewport(tabViewport.Get());
        tabs->SetContent(tabContent.Get());
        tabs->SetHorizontal(true);
        tabs->SetVertical(false);
        tabs->Parameters().Orientation = Engine::UI::ScrollOrientation::Horizontal;
        tabs->Parameters().ItemTemplate = tabTemplate;
        tabs->Parameters().DefaultItemSize = TopButtonBarItemView::Width;
        tabs->Parameters().Spacing = 10;
        topButtonBarAdapter = tabs;
    }
    if (gridViewport && gridContent && !itemCollectionGridAdapter)
        itemCollectionGridAdapter = AttachCardGrid<ItemCollectionGridAdapter>(
            *gridViewport, *gridContent, cellTemplate, CellsPerLine,
            {ItemCollectionItemView::Width, ItemCollectionItemView::Height});
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
