/*
 * Builds the win and lose screens in code and reports their object references. For each concrete
 * screen, BuildTemplate adds the view component to the root, then BuildLayout creates the children
 * and stores in the view those that are needed later. VisitReferences passes the stored references
 * to a visitor, base class first, so a reference field added to a view has to be added there as
 * well.
 */
#include "template/Scenes/Main/EndGame/SkerrinEndGameScreenViews.hpp"

#include <string>

#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "template/Scenes/Main/SkerrinMainViewParts.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

namespace {

namespace Look = SkerrinLook;
using Engine::Vector2;

// Shared title for the four screens, which vary only its text, colour and height. The label is not
// returned, so no view can change it later through a stored reference.
void Heading(Engine::Transform* parent, const std::string& text, Engine::Color color, float y) {
    ViewKit::Label("Title", parent, text, 104, color, {1000.0f, 150.0f}, {0.0f, y}, true);
}

}  // namespace

// ---- lose

void SkerrinLoseScreenView::BuildLayout(Engine::GameObject& root, SkerrinLoseScreenView& view) {
    ViewKit::PrepareRoot(root);
    Engine::Transform* parent = root.GetTransform();
    // The veil is created before the rest, so as an earlier sibling it is drawn behind the
    // content.
    ViewKit::Veil(parent);
    Heading(parent, "Level failed", Look::Coral, 420.0f);
    ViewKit::Label("Note", parent, "The grid did not match. Try again!", Look::BodySize, Look::Cream,
                   {1000.0f, 90.0f}, {0.0f, 300.0f});
    ViewParts::BoardMark(parent, {0.0f, 100.0f}, 140.0f);
    view.ReplayButton = ViewParts::BigButton("ReplayButton", parent, "Replay", ViewKit::SunStyle(),
                                             {580.0f, 170.0f}, {0.0f, -180.0f}, 76);
    // Replay, Skip and Home sit at -180, -380 and -570. With centred pivots their heights of 170,
    // 150 and 130 leave gaps of 40 and 50 units, so a taller button needs its neighbours moved.
    view.SkipButton =
        ViewParts::AdsButton("SkipButton", parent, "Skip level", ViewKit::CoralStyle(), {580.0f, 150.0f}, {0.0f, -380.0f});
    view.HomeButton = ViewParts::BigButton("HomeButton", parent, "Home", ViewKit::SlotStyle(),
                                           {380.0f, 130.0f}, {0.0f, -570.0f}, 54);
    view.CurrencyView = ViewParts::CoinCounter(parent);
}

// The component is added first because BuildLayout only fills a view that already exists.
void SkerrinLoseScreenView::BuildTemplate(Engine::GameObject& root) { BuildLayout(root, *root.AddComponent<SkerrinLoseScreenView>()); }

void SkerrinLoseScreenView::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(HomeButton);
    visit(ReplayButton);
    visit(SkipButton);
    visit(CurrencyView);
}

// ---- win

void SkerrinWinScreenView::BuildLayout(Engine::GameObject& root, SkerrinWinScreenView& view) {
    ViewKit::PrepareRoot(root);
    Engine::Transform* parent = root.GetTransform();
    ViewKit::Veil(parent);
    // The glow shares the star row's position and is created first, so it lies behind the stars.
    view.imgLightGlow = ViewParts::LightGlow(parent, {0.0f, 560.0f});
    view.starRateView = ViewParts::StarRow(parent, {0.0f, 560.0f});
    Heading(parent, "Level complete!", Look::Cream, 300.0f);

    // The item the player is unlocking: its picture filling up, the percentage and a bar.
    Engine::UI::Image* card = ViewKit::Panel("UnlockCard", parent, {860.0f, 520.0f}, {0.0f, -60.0f}, Look::Cream,
                                             Look::CreamEdge);
    // Children of the card are placed relative to it, so moving the card moves the caption,
    // picture, percentage and bar together.
    Engine::Transform* cardTransform = card->GetTransform();
    ViewKit::Label("UnlockCaption", cardTransform, "New item", Look::BodySize, Look::Night, {800.0f, 70.0f},
                   {0.0f, 196.0f}, true);
    Engine::UI::Image* shade = Engine::UI::DefaultControls::CreateImage("ItemShade", cardTransform);
    shade->SetSprite(ViewKit::RoundedSprite({230.0f, 230.0f}, 40.0f, Look::Muted));
    shade->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.55f));
    // Same size and position as ItemFill below: the shade stays visible wherever the fill has not
    // reached yet.
    ViewKit::Place(shade->GetRectTransform(), {230.0f, 230.0f}, {-230.0f, -10.0f});
    Engine::UI::Image* item = Engine::UI::DefaultControls::CreateImage("ItemFill", cardTransform);
    item->SetSprite(ViewKit::RoundedSprite({230.0f, 230.0f}, 40.0f, Look::Sun, 7.0f, Look::SunEdge));
    ViewKit::Place(item->GetRectTransform(), {230.0f, 230.0f}, {-230.0f, -10.0f});
    // Filled mode makes the fill amount decide how much of the sprite is drawn: 0 shows none, and
    // 0.4 would show 40 percent of its height. The starting zero matches the 0% label.
    item->SetType(Engine::UI::Image::Type::Filled);
    item->SetFillMethod(Engine::UI::Image::FillMethod::Vertical);
    item->SetFillAmount(0.0f);
    view.txtItemUnlockProgress = ViewKit::Label("UnlockPercent", cardTransform, "0%", 110, Look::Night,
                                                {400.0f, 150.0f}, {170.0f, -10.0f}, true);
    view.sliderItemUnlockProgress = ViewParts::ProgressBar(cardTransform, {720.0f, 56.0f}, {0.0f, -190.0f});
    view.imgItemUnlockProgressBackground = shade;
    view.imgItemUnlockProgress = item;

    view.btnNext = ViewParts::BigButton("BtnNext", parent, "Next", ViewKit::SunStyle(), {580.0f, 170.0f},
                                        {0.0f, -450.0f}, 80);
    view.btnAds =
        ViewParts::AdsButton("BtnAds", parent, "x2 Coins", ViewKit::CoralStyle(), {580.0f, 150.0f}, {0.0f, -640.0f});
    view.btnHome = ViewParts::BigButton("BtnHome", parent, "Home", ViewKit::SlotStyle(), {280.0f, 130.0f},
                                        {-150.0f, -820.0f}, 52);
    // Home and Replay have equal widths of 280 and positions 300 apart, which leaves 20 units
    // between them.
    view.btnReplay = ViewParts::BigButton("BtnReplay", parent, "Replay", ViewKit::SkyStyle(),
                                          {280.0f, 130.0f}, {150.0f, -820.0f}, 52);
    view.currencyView = ViewParts::CoinCounter(parent);
    // This layout builds all five optional parts, so all five switches are on.
    view.useItemUnlockProgressText = true;
    view.useItemUnlockProgressImage = true;
    view.useItemUnlockProgressSlider = true;
    view.useLightGlow = true;
    view.useStarRate = true;
}

void SkerrinWinScreenView::BuildTemplate(Engine::GameObject& root) { BuildLayout(root, *root.AddComponent<SkerrinWinScreenView>()); }

void SkerrinWinScreenView::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(btnHome);
    visit(btnReplay);
    visit(btnNext);
    visit(btnAds);
    visit(currencyView);
    visit(txtItemUnlockProgress);
    visit(imgItemUnlockProgress);
    visit(imgItemUnlockProgressBackground);
    visit(sliderItemUnlockProgress);
    visit(imgLightGlow);
    visit(starRateView);
}

// ---- alternate end screens

void BaseEndGameScreenView::VisitReferences(Engine::ReferenceVisitor& visit) {
    // btnNext is visited here for both alternate screens, whose overrides call this one before
    // adding their own fields.
    BaseView::VisitReferences(visit);
    visit(btnNext);
}

void SkerrinLoseOP2Screen::BuildLayout(Engine::GameObject& root, SkerrinLoseOP2Screen& view) {
    ViewKit::PrepareRoot(root);
    Engine::Transform* parent = root.GetTransform();
    ViewKit::Veil(parent);
    Heading(parent, "Level failed", Look::Coral, 640.0f);
    // The ad itself is shown and hidden by the presenter, not by this view.
    ViewParts::AdSlot(parent, {0.0f, 120.0f});
    // The escape is a right-pointing triangle, so the label's font must have that glyph.
    view.btnContinue = ViewParts::BigButton("BtnContinue", parent, "Continue \u25B6", ViewKit::SunStyle(),
                                            {580.0f, 170.0f}, {0.0f, -450.0f}, 64);
    view.btnNext = ViewParts::BigButton("BtnNext", parent, "No thanks", ViewKit::SlotStyle(),
                                        {440.0f, 130.0f}, {0.0f, -640.0f}, 54);
}

void SkerrinLoseOP2Screen::BuildTemplate(Engine::GameObject& root) { BuildLayout(root, *root.AddComponent<SkerrinLoseOP2Screen>()); }

void SkerrinLoseOP2Screen::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseEndGameScreenView::VisitReferences(visit);
    visit(btnContinue);
}

void SkerrinWinOP2Screen::BuildLayout(Engine::GameObject& root, SkerrinWinOP2Screen& view) {
    ViewKit::PrepareRoot(root);
    Engine::Transform* parent = root.GetTransform();
    ViewKit::Veil(parent);
    Heading(parent, "Level complete!", Look::Cream, 640.0f);
    ViewParts::AdSlot(parent, {0.0f, 120.0f});
    // Both buttons use the sizes and positions of the alternate lose screen, so change the two
    // layouts together to keep them aligned.
    view.btnX2Reward = ViewParts::BigButton("BtnX2Reward", parent, "x2 Reward \u25B6", ViewKit::SunStyle(),
                                            {580.0f, 170.0f}, {0.0f, -450.0f}, 64);
    view.btnNext = ViewParts::BigButton("BtnNext", parent, "Next", ViewKit::SlotStyle(), {440.0f, 130.0f},
                                        {0.0f, -640.0f}, 58);
    view.currencyView = ViewParts::CoinCounter(parent);
}

void SkerrinWinOP2Screen::BuildTemplate(Engine::GameObject& root) { BuildLayout(root, *root.AddComponent<SkerrinWinOP2Screen>()); }

void SkerrinWinOP2Screen::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseEndGameScreenView::VisitReferences(visit);
    visit(btnX2Reward);
    // Of the two alternate screens only this one has a coin counter; its presenter subscribes it
    // on opening and unsubscribes it on closing.
    visit(currencyView);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
