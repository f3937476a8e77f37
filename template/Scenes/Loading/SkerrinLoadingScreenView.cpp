#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"

#include <array>
#include <utility>

#include "engine/Render/Color32.hpp"
#include "engine/Render/Shape.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/Tween/UITweens.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Loading {

namespace {

using namespace Engine;
using Engine::Render::Color32;
using Engine::Render::ShapeKind;
using Engine::Render::ShapeStyle;

// The puzzle board's colours: the night-blue table, the cell slots, and the
// white, yellow and red cells.
constexpr Color32 Background{27, 31, 58, 255};
constexpr Color32 Slot{42, 48, 86, 255};
constexpr Color32 CellWhite{246, 243, 236, 255};
constexpr Color32 CellYellow{255, 196, 54, 255};
constexpr Color32 CellRed{239, 71, 86, 255};
constexpr Color32 Caption{176, 184, 222, 255};

// Sizes on the 1080 x 1920 reference canvas.
constexpr float CellSize = 150.0f;
constexpr float CellPitch = 172.0f;
constexpr float BarWidth = 760.0f;
constexpr float BarHeight = 48.0f;
constexpr float BarY = -560.0f;

Color ToColor(Color32 c) {
    return Color(c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f);
}

// A rounded panel drawn at its own size, so its corners stay round.
UI::Image* Panel(const char* name, Transform* parent, Vector2 size, Vector2 position, Color32 fill,
                 float cornerRadius) {
    UI::Image* image = UI::DefaultControls::CreateImage(name, parent);
    image->SetSprite(Render::Sprite::CreateShape(ShapeStyle{ShapeKind::RoundedRectangle, fill, cornerRadius},
                                                 size.X, size.Y));
    image->SetRaycastTarget(false);
    UI::RectTransformUtility::Center(image->GetRectTransform(), size, position);
    return image;
}

UI::Text* Label(const char* name, Transform* parent, std::string text, int fontSize, Color32 color,
                Vector2 size, Vector2 position, Render::FontStyle style) {
    UI::Text* label = UI::DefaultControls::CreateText(name, parent, std::move(text), fontSize);
    label->SetColor(ToColor(color));
    label->SetFontStyle(style);
    label->SetRaycastTarget(false);
    UI::RectTransformUtility::Center(label->GetRectTransform(), size, position);
    return label;
}

// A small board in the middle: three rows of cells painted the way shots
// paint them, on their slot panel.
void BuildBoard(Transform* parent) {
    constexpr std::array<std::array<Color32, 3>, 3> rows{{
        {CellYellow, CellRed, CellYellow},
        {CellWhite, CellYellow, CellRed},
        {CellRed, CellWhite, CellYellow},
    }};
    const float panel = CellPitch * 3.0f + 36.0f;
    UI::Image* board = Panel("Board", parent, {panel, panel}, {0.0f, 80.0f}, Slot, 36.0f);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Panel("Cell", board->GetTransform(), {CellSize, CellSize},
                  {(column - 1) * CellPitch, (1 - row) * CellPitch}, rows[row][column], 28.0f);
}

UI::Slider* BuildBar(Transform* parent) {
    GameObject* holder = UI::DefaultControls::CreateUIObject("LoadingSlider", parent);
    UI::RectTransformUtility::Center(holder->GetComponent<Engine::RectTransform>(), {BarWidth, BarHeight},
                                     {0.0f, BarY});
    auto* slider = holder->AddComponent<UI::Slider>();
    slider->SetInteractable(false);
    slider->SetTransition(UI::Selectable::Transition::None);

    UI::Image* track = Panel("Background", holder->GetTransform(), {BarWidth, BarHeight}, {0.0f, 0.0f}, Slot,
                             BarHeight / 2.0f);
    UI::RectTransformUtility::Stretch(track->GetRectTransform());
    UI::Image* fill = Panel("Fill", holder->GetTransform(), {BarWidth, BarHeight}, {0.0f, 0.0f}, CellYellow,
                            BarHeight / 2.0f);
    UI::RectTransformUtility::Stretch(fill->GetRectTransform());
    fill->SetType(UI::Image::Type::Filled);
    fill->SetFillMethod(UI::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(UI::Image::FillOrigin::LeftOrBottom);
    fill->SetFillAmount(0.0f);
    slider->SetFillRect(fill->GetRectTransform());
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

}  // namespace

void SkerrinLoadingScreenView::BuildTemplate(GameObject& root) {
    UI::RectTransformUtility::Stretch(root.GetOrAddComponent<Engine::RectTransform>());
    // No transition to play: the first screen shows at once.
    root.AddComponent<Tarnwell::Scripts::UIModule::UIScreenTransition>();

    UI::Image* background =
        UI::DefaultControls::CreateImage("Background", root.GetTransform(), ToColor(Background));
    UI::RectTransformUtility::Stretch(background->GetRectTransform());
    background->SetRaycastTarget(false);
    Transform* content = root.GetTransform();

    Label("Title", content, Sdk::Device::Facts().ProductName, 140, CellWhite, {1000.0f, 200.0f},
          {0.0f, 640.0f}, Render::FontStyle::Bold);
    BuildBoard(content);
    UI::Slider* slider = BuildBar(content);
    Label("Caption", content, "Loading...", 48, Caption, {760.0f, 80.0f}, {0.0f, BarY - 90.0f},
          Render::FontStyle::Regular);
    // Last, so that on an active object it wakes up with everything in place.
    root.AddComponent<SkerrinLoadingScreenView>()->LoadingSlider = slider;
}

SkerrinLoadingScreenView::SkerrinLoadingScreenView(const SkerrinLoadingScreenView& other)
    : BaseView(other), LoadingSlider(other.LoadingSlider) {}

void SkerrinLoadingScreenView::ViewStartEvent() {
    if (LoadingSlider) LoadingSlider->SetValue(0.0f);
}

void SkerrinLoadingScreenView::ViewDestroyEvent() {
    std::exchange(tween, {}).Kill(false);
}

void SkerrinLoadingScreenView::SetProgress(float progress) {
    if (!LoadingSlider || !(progress > trueProgress)) return;
    std::exchange(tween, {}).Kill(false);
    trueProgress = progress;
    tween = Tween::DOValue(LoadingSlider.Get(), progress, ProgressSeconds);
}

Async::Task<> SkerrinLoadingScreenView::CompleteLoading() {
    SetProgress(1.0f);
    // Nothing moving (no bar, or the bar already there): nothing to wait for.
    if (!tween) return Async::CompletedTask();
    return tween.AsTask();
}

void SkerrinLoadingScreenView::VisitReferences(ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(LoadingSlider);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Loading
