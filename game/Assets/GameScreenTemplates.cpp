#include "game/Assets/GameScreenTemplates.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Render/Shape.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "game/Assets/GameLook.hpp"
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"
#include "game/Scenes/Main/GamePlayScreenView.hpp"
#include "game/Scenes/Main/GameWinScreenPresenter.hpp"
#include "game/Scenes/Main/GameWinScreenView.hpp"
#include "game/Scenes/Main/HomeSimpleScreenPresenter.hpp"
#include "game/Scenes/Loading/LoadingScenePresenter.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeScreenViews.hpp"

namespace Velmora::Tappel::GameScreenTemplates {

using namespace Engine;
using namespace Engine::UI;
using Render::Color32;

namespace {

Color Tint(Color32 c, float alpha = 1.0f) {
    Color color = Color::FromBytes(c.R, c.G, c.B);
    color.A = alpha;
    return color;
}

std::shared_ptr<Render::Sprite> Rounded(float width, float height, float radius) {
    Render::ShapeStyle style;
    style.Kind = Render::ShapeKind::RoundedRectangle;
    style.CornerRadius = radius;
    return Render::Sprite::CreateShape(style, width, height);
}

std::shared_ptr<Render::Sprite> Disc(float diameter) {
    Render::ShapeStyle style;
    style.Kind = Render::ShapeKind::Circle;
    return Render::Sprite::CreateShape(style, diameter, diameter);
}

// Anchored at `anchor` of the parent, centred on `position` from it.
RectTransform* Place(RectTransform* rect, Vector2 anchor, Vector2 size, Vector2 position) {
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Text* Label(const char* name, Transform* parent, const std::string& text, int size, Color color, bool bold) {
    Text* label = DefaultControls::CreateText(name, parent, text, size);
    label->SetColor(color);
    if (bold) label->SetFontStyle(Render::FontStyle::Bold);
    label->SetRaycastTarget(false);
    return label;
}

// A rounded button in a board colour with a bold label.
Button* RoundButton(const char* name, Transform* parent, const std::string& text, Vector2 anchor, Vector2 size,
                    Vector2 position, Color32 fill, Color32 ink, int fontSize) {
    Button* button = DefaultControls::CreateButton(name, parent, text);
    Place(button->GetRectTransform(), anchor, size, position);
    auto* image = button->GetComponent<Image>();
    image->SetSprite(Rounded(size.X, size.Y, size.Y * 0.3f));
    image->SetColor(Tint(fill));
    if (auto* caption = button->GetComponentInChildren<Text>()) {
        caption->SetFontSize(fontSize);
        caption->SetFontStyle(Render::FontStyle::Bold);
        caption->SetColor(Tint(ink));
        caption->SetRaycastTarget(false);
    }
    return button;
}

Image* Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position, Color color,
             float radius) {
    Image* image = DefaultControls::CreateImage(name, parent, color);
    Place(image->GetRectTransform(), anchor, size, position);
    image->SetSprite(Rounded(size.X, size.Y, radius));
    image->SetRaycastTarget(false);
    return image;
}

constexpr Vector2 Top{0.5f, 1.0f};
constexpr Vector2 TopLeft{0.0f, 1.0f};
constexpr Vector2 TopRight{1.0f, 1.0f};
constexpr Vector2 Middle{0.5f, 0.5f};

}  // namespace

void BuildGamePlayScreenView(GameObject& root) {
    RectTransformUtility::Stretch(root.GetOrAddComponent<RectTransform>());
    auto* view = root.AddComponent<GamePlayScreenView>();
    Transform* top = root.GetTransform();

    // Nothing drawn over the board: taps below the top band reach the guns.
    GameObject* background = DefaultControls::CreateUIObject("Background", top);
    RectTransformUtility::Stretch(background->GetComponent<RectTransform>());

    // The top band: replay, the level caption, skip.
    Image* caption = Panel("BackgroundTextLevel", top, Top, {440, 124}, {0, -116}, Tint(GameLook::CellSlot), 62);
    Text* level = Label("TextLv", caption->GetTransform(), "Level 1", 64, Tint(GameLook::CellWhite), true);
    RectTransformUtility::Stretch(level->GetRectTransform());

    Button* replay = RoundButton("BtnReplay", top, "Replay", TopLeft, {220, 124}, {150, -116}, GameLook::CellWhite,
                                 GameLook::Background, 44);
    Button* skip = RoundButton("BtnSkip", top, "Skip", TopRight, {220, 124}, {-150, -116}, GameLook::CellRed,
                               GameLook::CellWhite, 44);
    // The rewarded-ad mark on the skip button.
    Image* badge = Panel("AdBadge", skip->GetTransform(), TopRight, {76, 44}, {-14, 4}, Tint(GameLook::CellYellow), 22);
    Label("Text", badge->GetTransform(), "AD", 26, Tint(GameLook::Background), true);

    view->background = background->GetTransform();
    view->textLv = level;
    view->backgroundTextLevel = caption->GetGameObject();
    view->btnReplay = replay;
    Scenes::AttachSkipButton(*view, *skip);
}

void BuildGameWinScreenView(GameObject& root) {
    RectTransformUtility::Stretch(root.GetOrAddComponent<RectTransform>());
    auto* view = root.AddComponent<GameWinScreenView>();
    Transform* top = root.GetTransform();

    // A veil over the cleared board: it also keeps taps from reaching it.
    Image* veil = DefaultControls::CreateImage("Veil", top, Tint(GameLook::Background, 0.9f));
    RectTransformUtility::Stretch(veil->GetRectTransform());

    Text* title = Label("TxtTitle", top, "Well done!", 112, Tint(GameLook::CellWhite), true);
    Place(title->GetRectTransform(), Middle, {1000, 160}, {0, 640});

    // The glow: rays round the badge, turned by the presenter.
    GameObject* glow = DefaultControls::CreateUIObject("Glow", top);
    Place(glow->GetComponent<RectTransform>(), Middle, {1000, 1000}, {0, 160});
    constexpr int Rays = 12;
    for (int i = 0; i < Rays; ++i) {
        Image* ray = Panel(("Ray" + std::to_string(i)).c_str(), glow->GetTransform(), Middle, {980, 64}, {0, 0},
                           Tint(GameLook::CellYellow, 0.28f), 32);
        ray->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f / Rays * static_cast<float>(i)});
    }

    Image* badge = DefaultControls::CreateImage("Badge", top, Tint(GameLook::CellYellow));
    Place(badge->GetRectTransform(), Middle, {420, 420}, {0, 160});
    badge->SetSprite(Disc(420));
    badge->SetRaycastTarget(false);
    Image* ring = DefaultControls::CreateImage("Ring", badge->GetTransform(), Tint(GameLook::GunYellowDark));
    Place(ring->GetRectTransform(), Middle, {340, 340}, {0, 0});
    ring->SetSprite(Disc(340));
    ring->SetRaycastTarget(false);
    Text* star = Label("TxtStar", badge->GetTransform(), "\u2605", 250, Tint(GameLook::CellWhite), true);
    RectTransformUtility::Stretch(star->GetRectTransform());

    // The win effect: confetti in the board's colours round the badge.
    GameObject* effect = DefaultControls::CreateUIObject("VfxWin", top);
    Place(effect->GetComponent<RectTransform>(), Middle, {1000, 1000}, {0, 160});
    const Color32 colours[3] = {GameLook::CellYellow, GameLook::CellRed, GameLook::CellWhite};
    constexpr int Pieces = 14;
    for (int i = 0; i < Pieces; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / Pieces + 0.2f;
        const float radius = 330.0f + 70.0f * static_cast<float>(i % 3);
        Image* piece = Panel(("Confetti" + std::to_string(i)).c_str(), effect->GetTransform(), Middle, {44, 44},
                             {radius * std::cos(angle), radius * std::sin(angle)}, Tint(colours[i % 3]), 8);
        piece->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 25.0f * static_cast<float>(i)});
    }

    Text* praise = Label("TxtCleared", top, "Level cleared", 60, Tint(GameLook::CellWhite, 0.85f), false);
    Place(praise->GetRectTransform(), Middle, {1000, 100}, {0, -210});

    Button* next = RoundButton("BtnNext", top, "Next", Middle, {560, 170}, {0, -560}, GameLook::CellYellow,
                               GameLook::Background, 84);

    view->btnNext = next;
    view->glow = glow;
    view->vfxWin = effect;
}

void BuildLoadingScreenView(GameObject& root) {
    Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenView::BuildTemplate(root);
}

void BuildHomeSimpleScreenView(GameObject& root) {
    using Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinHomeSimpleScreenView;
    auto* view = root.AddComponent<SkerrinHomeSimpleScreenView>();
    SkerrinHomeSimpleScreenView::BuildLayout(root, *view);
}

void Register() {
    using Assets::AssetCatalog;
    AssetCatalog::AddPrefab(GamePlayScreenPresenter::ScreenKey, BuildGamePlayScreenView);
    AssetCatalog::AddPrefab(GameWinScreenPresenter::ScreenKey, BuildGameWinScreenView);
    AssetCatalog::AddPrefab(Scenes::Loading::LoadingScenePresenter::ScreenKey, BuildLoadingScreenView);
    AssetCatalog::AddPrefab(Scenes::Main::HomeSimpleScreenPresenter::ScreenKey, BuildHomeSimpleScreenView);
}

}  // namespace Velmora::Tappel::GameScreenTemplates
