/*
 * Fills a root object handed in by the caller with one of the game's screens, and enters the
 * builders into the asset catalog under their presenters' screen keys. The in-level and win
 * builders add the view component, create the children, then store in the view's fields the parts
 * that must be reached later. The loading and home builders pass the root on to the template's own
 * layout code. No builder keeps state of its own, so each call fills just the root it was given.
 */
#include "game/Assets/GameScreenTemplates.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"
#include "game/Scenes/Main/GamePlayScreenView.hpp"
#include "game/Scenes/Main/GameWinScreenPresenter.hpp"
#include "game/Scenes/Main/GameWinScreenView.hpp"
#include "game/Scenes/Main/HomeSimpleScreenPresenter.hpp"
#include "game/Scenes/Loading/LoadingScenePresenter.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"
#include "template/Scenes/Common/SkerrinLook.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeScreenViews.hpp"
#include "template/Scenes/Main/SkerrinMainViewParts.hpp"

namespace Velmora::Tappel::GameScreenTemplates {

using namespace Engine;
namespace Kit = Velmora::Skerrin::Skerrin::Scenes::ViewKit;
namespace Parts = Velmora::Skerrin::Skerrin::Scenes::Main::ViewParts;
namespace Look = Velmora::Skerrin::Skerrin::Scenes::SkerrinLook;

void BuildGamePlayScreenView(GameObject& root) {
    // The root may come from CreateUIObject, as in the scene builders, and then has a
    // RectTransform already; GetOrAddComponent also covers a root without one.
    UI::RectTransformUtility::Stretch(root.GetOrAddComponent<RectTransform>());
    auto* view = root.AddComponent<GamePlayScreenView>();
    Transform* top = root.GetTransform();

    // Nothing is drawn over the board: taps below the top row reach the guns.
    GameObject* background = UI::DefaultControls::CreateUIObject("Background", top);
    UI::RectTransformUtility::Stretch(background->GetComponent<RectTransform>());

    // The top row, above the target preview: replay, the level caption, skip.
    const Vector2 buttonSize{250.0f, 120.0f};
    // Caption and buttons share a row: 380 + 2 x 250 = 880 of the 1080 canvas units, which leaves
    // 200 for the margins and gaps. Widening one of them eats into that.
    UI::Image* caption = Kit::Panel("BackgroundTextLevel", top, {380.0f, 120.0f}, {0.0f, Parts::TopRowY});
    UI::Text* level = Kit::Label("TextLv", caption->GetTransform(), "Level 1", 64, Look::Cream, {380.0f, 120.0f},
                                 {0.0f, 0.0f}, true);
    view->btnReplay = Kit::RoundButton("BtnReplay", top, "Replay", Kit::SkyStyle(), buttonSize,
                                       Parts::AtSide(-1, buttonSize, Parts::TopRowY));
    view->btnSkip = Parts::AdsButton("BtnSkip", top, "Skip", Kit::SunStyle(), buttonSize,
                                     Parts::AtSide(1, buttonSize, Parts::TopRowY));
    view->background = background->GetTransform();
    view->textLv = level;
    view->backgroundTextLevel = caption->GetGameObject();
}

// Children are created from back to front: the backdrop first, then the glow before the badge it
// lies behind. Keep that order when adding parts.
void BuildGameWinScreenView(GameObject& root) {
    Kit::PrepareRoot(root);
    auto* view = root.AddComponent<GameWinScreenView>();
    Transform* top = root.GetTransform();
    // Over the cleared board; it also keeps taps from reaching it.
    Kit::Backdrop(top);

    Kit::Title("TxtTitle", top, "Well done!", {0.0f, 620.0f});
    const Vector2 badgeAt{0.0f, 180.0f};
    // The glow: rays round the badge, turned by the presenter.
    UI::Image* glow = Parts::LightGlow(top, badgeAt);
    glow->GetGameObject()->SetName("Glow");

    UI::Image* badge = UI::DefaultControls::CreateImage("Badge", top);
    badge->SetSprite(Kit::CircleSprite(380.0f, Look::Sun, Look::PanelOutline, Look::SunEdge));
    badge->SetRaycastTarget(false);
    Kit::Place(badge->GetRectTransform(), {380.0f, 380.0f}, badgeAt);
    Kit::Label("TxtStar", badge->GetTransform(), "\u2605", 230, Look::Cream, {380.0f, 380.0f}, {0.0f, 0.0f}, true);

    // The win effect: confetti in the board's colours round the badge.
    GameObject* effect = UI::DefaultControls::CreateUIObject("VfxWin", top);
    Kit::Place(effect->GetComponent<RectTransform>(), {1000.0f, 1000.0f}, badgeAt);
    const Color colours[3] = {Look::Sun, Look::Coral, Look::Cream};
    constexpr int Pieces = 14;
    for (int i = 0; i < Pieces; ++i) {
        // The pieces stand at equal steps of 2π/14, about 0.45 radians, with the first one turned
        // by 0.2. Piece 4 gets angle 1.995 and radius 360, so it lands near (-148, 328).
        const float angle = 6.2831853f * static_cast<float>(i) / Pieces + 0.2f;
        // The radius cycles through 300, 360 and 420, in step with the colours. The nearest pieces
        // clear the badge, whose radius is 190, and the farthest stay inside the effect's
        // 1000-unit box. Piece 13 has remainder 1, so it differs from its neighbour, piece 0; a
        // count such as 13 would put two alike side by side.
        const float radius = 300.0f + 60.0f * static_cast<float>(i % 3);
        UI::Image* piece = UI::DefaultControls::CreateImage("Confetti" + std::to_string(i), effect->GetTransform());
        piece->SetSprite(Kit::RoundedSprite({40.0f, 40.0f}, 8.0f, colours[i % 3]));
        piece->SetRaycastTarget(false);
        Kit::Place(piece->GetRectTransform(), {40.0f, 40.0f}, {radius * std::cos(angle), radius * std::sin(angle)});
        piece->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 25.0f * static_cast<float>(i)});
    }

    Kit::Label("TxtCleared", top, "Level cleared", Look::BodySize, Look::Muted, {900.0f, 90.0f}, {0.0f, -330.0f});
    view->btnNext = Kit::RoundButton("BtnNext", top, "Next", Kit::SunStyle(), {520.0f, 160.0f}, {0.0f, -580.0f});
    view->glow = glow->GetGameObject();
    // All the confetti hang under this one object, so a single reference is enough to show, hide
    // or move them together.
    view->vfxWin = effect;
}

void BuildLoadingScreenView(GameObject& root) {
    Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenView::BuildTemplate(root);
}

// Here the view component is added first and handed to the layout code along with the root,
// whereas the loading template is given the root alone.
void BuildHomeSimpleScreenView(GameObject& root) {
    using Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinHomeSimpleScreenView;
    auto* view = root.AddComponent<SkerrinHomeSimpleScreenView>();
    SkerrinHomeSimpleScreenView::BuildLayout(root, *view);
}

void Register() {
    using Assets::AssetCatalog;
    // GameScenes places the in-level and loading views with these same builders, so a change to
    // one of the two shows both in the scene and in the prefab.
    AssetCatalog::AddPrefab(GamePlayScreenPresenter::ScreenKey, BuildGamePlayScreenView);
    AssetCatalog::AddPrefab(GameWinScreenPresenter::ScreenKey, BuildGameWinScreenView);
    AssetCatalog::AddPrefab(Scenes::Loading::LoadingScenePresenter::ScreenKey, BuildLoadingScreenView);
    AssetCatalog::AddPrefab(Scenes::Main::HomeSimpleScreenPresenter::ScreenKey, BuildHomeSimpleScreenView);
}

}  // namespace Velmora::Tappel::GameScreenTemplates
