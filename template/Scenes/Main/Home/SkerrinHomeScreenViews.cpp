/*
 * Builds both home screens in code and stores the widgets the presenters need in the view's
 * reference fields. BuildTemplate adds the view component to the root, then BuildLayout creates
 * the children under it, with a shared helper for the parts both homes show. Creation order is
 * also stacking order, so a child made later lies above the earlier ones. Positions are offsets
 * from the middle of the screen, with y growing upwards.
 */
#include "template/Scenes/Main/Home/SkerrinHomeScreenViews.hpp"

#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "template/Scenes/Main/SkerrinMainViewParts.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

namespace {

namespace Look = SkerrinLook;

// What both homes show: the night ground, the title over a mark of the board,
// the coins at the top right and the settings button at the top left.
void BuildHomeFrame(Engine::GameObject& root, Engine::Ref<SkerrinCurrencyView>& coins,
                    Engine::Ref<SkerrinSettingButtonView>& settings) {
    Engine::Transform* parent = root.GetTransform();
    ViewKit::Label("Title", parent, "TAPPEL", 170, Look::Cream, {1000.0f, 220.0f}, {0.0f, 520.0f}, true);
    ViewParts::BoardMark(parent, {0.0f, 330.0f}, 120.0f);
    ViewKit::Label("Tagline", parent, "Fire the guns, paint the grid", Look::BodySize, Look::Muted, {1000.0f, 80.0f},
                   {0.0f, 190.0f});
    // The two views declare these fields separately, so the helper hands the widgets back through
    // reference parameters.
    coins = ViewParts::CoinCounter(parent);
    settings = ViewParts::SettingButton(parent);
}

}  // namespace

void SkerrinHomeSimpleScreenView::BuildLayout(Engine::GameObject& root, SkerrinHomeSimpleScreenView& view) {
    ViewKit::PrepareRoot(root);
    Engine::Transform* parent = root.GetTransform();
    // The backdrop comes first so that everything added afterwards is drawn over it.
    ViewKit::Backdrop(parent);
    BuildHomeFrame(root, view.CoinText, view.SettingButtonView);
    // With positions taken as centres, Play covers y -240 to -60, Levels -440 to -300 and Shop
    // -620 to -480, leaving gaps of 60 and 40. Changing a height means moving its neighbours too.
    view.PlayButton = ViewParts::BigButton("PlayButton", parent, "Play", ViewKit::SunStyle(),
                                           {560.0f, 180.0f}, {0.0f, -150.0f}, 84);
    view.LevelButton = ViewParts::BigButton("LevelButton", parent, "Levels", ViewKit::SkyStyle(),
                                            {420.0f, 140.0f}, {0.0f, -370.0f}, 60);
    view.ShopButton = ViewParts::BigButton("ShopButton", parent, "Shop", ViewKit::CoralStyle(),
                                           {420.0f, 140.0f}, {0.0f, -550.0f}, 60);
}

// The component has to exist before the layout runs, because BuildLayout writes the created
// widgets into it.
void SkerrinHomeSimpleScreenView::BuildTemplate(Engine::GameObject& root) { BuildLayout(root, *root.AddComponent<SkerrinHomeSimpleScreenView>()); }

// A reference field added to the view needs its own line here, or the visitor will not see it.
void SkerrinHomeSimpleScreenView::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(PlayButton);
    visit(LevelButton);
    visit(ShopButton);
    visit(CoinText);
    visit(SettingButtonView);
}

void SkerrinHomeTapToPlayScreenView::BuildLayout(Engine::GameObject& root, SkerrinHomeTapToPlayScreenView& view) {
    ViewKit::PrepareRoot(root);
    Engine::Transform* parent = root.GetTransform();
    ViewKit::Backdrop(parent);
    // The whole screen is the play button; the frame's buttons lie above it.
    Engine::UI::Button* tap = ViewKit::RoundButton("TaptoplayButton", parent, "", ViewKit::SlotStyle(),
                                                   {ViewParts::CanvasWidth, ViewParts::CanvasHeight}, {0.0f, 0.0f});
    // The image stays on the button but loses its sprite and gets zero alpha, so the button keeps
    // its surface while the backdrop shows through.
    auto* surface = tap->GetComponent<Engine::UI::Image>();
    surface->SetSprite(nullptr);
    surface->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Stretching ties the button to its parent's size, so it covers the screen even where that
    // differs from the canvas size given above.
    Engine::UI::RectTransformUtility::Stretch(tap->GetRectTransform());
    ViewKit::Label("TapHint", tap->GetTransform(), "Tap to play", 96, Look::Sun, {1000.0f, 140.0f}, {0.0f, -160.0f},
                   true);
    ViewKit::Label("TapNote", tap->GetTransform(), "anywhere on the screen", Look::SmallSize, Look::Muted,
                   {1000.0f, 70.0f}, {0.0f, -260.0f});
    // Built before the tap button, the settings button would lie beneath it, and a tap meant for
    // settings would start play.
    BuildHomeFrame(root, view.CoinText, view.SettingButtonView);
    view.TaptoplayButton = tap;
    // The height is measured up from the bottom edge: a canvas 1920 high would give -960 + 240 =
    // -720.
    view.ShopButton =
        ViewParts::BigButton("ShopButton", parent, "Shop", ViewKit::CoralStyle(), {420.0f, 140.0f},
                             {0.0f, -ViewParts::CanvasHeight / 2.0f + 240.0f}, 60);
}

void SkerrinHomeTapToPlayScreenView::BuildTemplate(Engine::GameObject& root) { BuildLayout(root, *root.AddComponent<SkerrinHomeTapToPlayScreenView>()); }

void SkerrinHomeTapToPlayScreenView::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(TaptoplayButton);
    visit(ShopButton);
    visit(CoinText);
    visit(SettingButtonView);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
