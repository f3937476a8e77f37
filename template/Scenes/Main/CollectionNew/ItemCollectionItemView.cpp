/*
 * Builds the cell template in code and connects its buttons to replaceable callbacks.
 * BuildTemplate stacks the parts from back to front and stores each one on the view; Awake then
 * adds one listener per button, which looks up the matching callback at the moment of the tap. The
 * item view helper can therefore swap or clear callbacks on each binding without touching the
 * listeners, and it also decides which of the overlapping parts are shown.
 */
#include "template/Scenes/Main/CollectionNew/ItemCollectionItemView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

namespace Look = SkerrinLook;

namespace {

// One full-size background for the cell. It is created after btnSelect and so lies over it; with
// raycasts left on it would swallow the taps meant for selecting the item.
Engine::GameObject* Backing(const std::string& name, Engine::Transform* parent, Engine::Color fill,
                            Engine::Color edge, float outline) {
    const Engine::Vector2 size{ItemCollectionItemView::Width, ItemCollectionItemView::Height};
    Engine::UI::Image* image = Engine::UI::DefaultControls::CreateImage(name, parent);
    image->SetSprite(ViewKit::RoundedSprite(size, 48.0f, fill, outline, edge));
    image->SetRaycastTarget(false);
    ViewKit::Place(image->GetRectTransform(), size, {0, 0});
    return image->GetGameObject();
}

// These buttons share one size and one place, 250 x 84 at (0, -132), so no two of them may show
// together. SetButtonStatusAndBorderStatus keeps to that: it tests one status and one unlock type,
// which leaves at most one of them active.
Engine::UI::Button* BuyButton(const std::string& name, Engine::Transform* parent, const std::string& label,
                              const ViewKit::ButtonStyle& style) {
    Engine::UI::Button* button = ViewKit::RoundButton(name, parent, label, style, {250, 84}, {0, -132});
    if (auto* text = ViewKit::LabelOf(*button)) text->SetFontSize(Look::SmallSize);
    return button;
}

}  // namespace

Engine::GameObject* ItemCollectionItemView::BuildTemplate(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::UI::DefaultControls::CreateUIObject("ItemCollectionItemView", parent);
    ViewKit::Place(root->GetComponent<Engine::RectTransform>(), {Width, Height}, {0, 0});
    auto* view = root->AddComponent<ItemCollectionItemView>();
    Engine::Transform* cell = root->GetTransform();

    // A tap anywhere on the cell previews the item; the other buttons lie above it.
    Engine::UI::Button* select = Engine::UI::DefaultControls::CreateButton("btnSelect", cell);
    ViewKit::Place(select->GetRectTransform(), {Width, Height}, {0, 0});
    // The colour hides the image but leaves it in place, so the whole cell stays a tap area while
    // the backgrounds show through.
    select->GetComponent<Engine::UI::Image>()->SetColor(Engine::Color::Clear());
    view->btnSelect = select;

    view->objNormal = Backing("objNormal", cell, Look::Slot, Look::SlotEdge, Look::PanelOutline);
    view->objChoose = Backing("objChoose", cell, Look::Slot, Look::Sun, 12.0f);
    view->objStaredPack = Backing("objStaredPack", cell, Look::CoralEdge, Look::Coral, Look::PanelOutline);
    // Shown together with objStaredPack when a pack cell is selected; being created after it, this
    // one with the thicker sun edge is drawn on top.
    view->objChooseStaredPack = Backing("objChooseStaredPack", cell, Look::CoralEdge, Look::Sun, 12.0f);

    Engine::UI::Image* icon = Engine::UI::DefaultControls::CreateImage("imgIcon", cell);
    ViewKit::Place(icon->GetRectTransform(), {180, 180}, {0, 70});
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    view->imgIcon = icon;

    Engine::UI::Image* coin = Engine::UI::DefaultControls::CreateImage("imgCoin", cell);
    coin->SetSprite(ViewKit::CircleSprite(40, Look::Sun, 5.0f, Look::SunEdge));
    ViewKit::Place(coin->GetRectTransform(), {40, 40}, {-60, -52});
    coin->SetRaycastTarget(false);
    view->txtPrice = ViewKit::Label("txtPrice", cell, "0", Look::BodySize, Look::Cream, {150, 60}, {20, -52}, true);

    view->btnBuyCoin = BuyButton("btnBuyCoin", cell, "BUY", ViewKit::SunStyle());
    view->btnBuyAds = BuyButton("btnBuyAds", cell, "\u25B6 AD", ViewKit::SkyStyle());
    view->btnBuyIap = BuyButton("btnBuyIap", cell, "STORE", ViewKit::MintStyle());
    view->btnDailyReward = BuyButton("btnDailyReward", cell, "DAILY", ViewKit::SkyStyle());
    view->btnLuckySpin = BuyButton("btnLuckySpin", cell, "SPIN", ViewKit::SkyStyle());
    view->btnStartPack = BuyButton("btnStartPack", cell, "PACK", ViewKit::CoralStyle());
    view->btnUse = BuyButton("btnUse", cell, "USE", ViewKit::MintStyle());

    // Dims the price and the coin button while the balance is short.
    Engine::UI::Image* lock = Engine::UI::DefaultControls::CreateImage("imgLockBuyCoin", cell);
    // Centred at y -95 and 170 high, the shade reaches from -180 to -10 and so covers the price at
    // -52 and the button, which spans -174 to -90. It takes no raycasts, so a tap still reaches
    // the coin button and the shop can log the missing amount.
    lock->SetSprite(ViewKit::RoundedSprite({270, 170}, 36.0f, Look::Rgb(8, 10, 24, 150)));
    ViewKit::Place(lock->GetRectTransform(), {270, 170}, {0, -95});
    lock->SetRaycastTarget(false);
    view->imgLockBuyCoin = lock;

    Engine::UI::Image* used = Engine::UI::DefaultControls::CreateImage("objUsed", cell);
    used->SetSprite(ViewKit::CircleSprite(72, Look::Mint, 6.0f, Look::MintEdge));
    // For the 300 x 380 cell this gives (110, 150); with half the badge's size, 36, added it ends
    // at (146, 186), 4 units inside the top right corner.
    ViewKit::Place(used->GetRectTransform(), {72, 72}, {Width / 2 - 40, Height / 2 - 40});
    used->SetRaycastTarget(false);
    ViewKit::Label("Check", used->GetTransform(), "\u2714", 44, Look::Cream, {72, 72}, {0, 0}, true);
    view->objUsed = used->GetGameObject();
    return root;
}

void ItemCollectionItemView::Awake() {
    auto wire = [this](const Engine::Ref<Engine::UI::Button>& button, std::function<void()> ItemCollectionItemView::*callback) {
        // The callback is copied before it runs. A tap can lead to a refresh that binds this same
        // view again and calls ClearCallbacks, which would otherwise destroy the function while it
        // is still executing.
        if (button) button->OnClick().AddListener([this, callback] {
            if (auto handler = this->*callback) handler();
        });
    };
    wire(btnBuyCoin, &ItemCollectionItemView::OnBuyCoin);
    wire(btnBuyAds, &ItemCollectionItemView::OnBuyAds);
    wire(btnBuyIap, &ItemCollectionItemView::OnBuyIap);
    wire(btnSelect, &ItemCollectionItemView::OnSelect);
    wire(btnUse, &ItemCollectionItemView::OnUse);
    wire(btnDailyReward, &ItemCollectionItemView::OnBuyDailyReward);
    wire(btnLuckySpin, &ItemCollectionItemView::OnBuyLuckySpin);
    wire(btnStartPack, &ItemCollectionItemView::OnBuyStartPack);
}

// A callback added to the view must be cleared here too, or a recycled cell would keep the
// previous item's handler while the next picture loads.
void ItemCollectionItemView::ClearCallbacks() {
    OnBuyCoin = nullptr;
    OnBuyAds = nullptr;
    OnBuyIap = nullptr;
    OnSelect = nullptr;
    OnUse = nullptr;
    OnBuyDailyReward = nullptr;
    OnBuyLuckySpin = nullptr;
    OnBuyStartPack = nullptr;
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
