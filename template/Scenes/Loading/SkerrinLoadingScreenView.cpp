/*
 * Builds the loading screen by code and moves its bar. BuildTemplate stacks the backdrop, title,
 * board, bar and caption under the root, then adds the view component and gives it the slider.
 * Progress then arrives through SetProgress, which keeps the highest target in trueProgress_ and
 * replaces the running tween; CompleteLoading goes the same way to 1 and returns a task to wait
 * on.
 */
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"

#include <array>

#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/Tween/UITweens.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Loading {

namespace {

using namespace Engine;
namespace Look = SkerrinLook;

// Sizes on the 1080 x 1920 reference canvas.
constexpr float CellSize = 150.0f;
// A cell of 150 plus a gap of 22.
constexpr float CellPitch = 172.0f;
constexpr float BarWidth = 760.0f;
constexpr float BarHeight = 48.0f;
constexpr float BarY = -560.0f;

// A rounded shape drawn at its own size, so its corners stay round; no taps.
UI::Image* Shape(const char* name, Transform* parent, Vector2 size, Vector2 position, Color fill,
                 float cornerRadius) {
    UI::Image* image = UI::DefaultControls::CreateImage(name, parent);
    image->SetSprite(ViewKit::RoundedSprite(size, cornerRadius, fill));
    image->SetRaycastTarget(false);
    ViewKit::Place(image->GetRectTransform(), size, position);
    return image;
}

// A small board in the middle: three rows of cells painted the way shots
// paint them, on their slot panel.
void BuildBoard(Transform* parent) {
    const std::array<std::array<Color, 3>, 3> rows{{
        {Look::Sun, Look::Coral, Look::Sun},
        {Look::Cream, Look::Sun, Look::Coral},
        {Look::Coral, Look::Cream, Look::Sun},
    }};
    // 172 * 3 + 36 = 552 a side. The cells reach 172 + 75 = 247 from the middle and the panel 276,
    // which leaves a margin of 29.
    const float panel = CellPitch * 3.0f + 36.0f;
    UI::Image* board = Shape("Board", parent, {panel, panel}, {0.0f, 80.0f}, Look::Slot, 36.0f);
    // Row 0, column 0 lands at (-172, 172) with y up, so the table above reads as it is seen on
    // screen.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Shape("Cell", board->GetTransform(), {CellSize, CellSize},
                  {(column - 1) * CellPitch, (1 - row) * CellPitch}, rows[row][column], 28.0f);
}

UI::Slider* BuildBar(Transform* parent) {
    GameObject* holder = UI::DefaultControls::CreateUIObject("LoadingSlider", parent);
    ViewKit::Place(holder->GetComponent<Engine::RectTransform>(), {BarWidth, BarHeight}, {0.0f, BarY});
    auto* slider = holder->AddComponent<UI::Slider>();
    slider->SetInteractable(false);
    slider->SetTransition(UI::Selectable::Transition::None);

    UI::Image* track = Shape("Background", holder->GetTransform(), {BarWidth, BarHeight}, {0.0f, 0.0f},
                             Look::Slot, BarHeight / 2.0f);
    // Replaces the fixed size Shape has just set, so the track follows the holder's rect.
    UI::RectTransformUtility::Stretch(track->GetRectTransform());
    UI::Image* fill = Shape("Fill", holder->GetTransform(), {BarWidth, BarHeight}, {0.0f, 0.0f}, Look::Sun,
                            BarHeight / 2.0f);
    UI::RectTransformUtility::Stretch(fill->GetRectTransform());
    // Filled uncovers the sprite from the left instead of resizing it, so the rounded end keeps
    // its shape at low values.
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
    // Added first, so the later pieces are drawn over it.
    ViewKit::Backdrop(root.GetTransform())->SetRaycastTarget(false);
    Transform* content = root.GetTransform();

    ViewKit::Label("Title", content, Sdk::Device::Facts().ProductName, 140, Look::Cream, {1000.0f, 200.0f},
                   {0.0f, 640.0f}, true);
    BuildBoard(content);
    UI::Slider* slider = BuildBar(content);
    ViewKit::Label("Caption", content, "Loading...", 48, Look::Muted, {760.0f, 80.0f}, {0.0f, BarY - 90.0f});
    // Last, so that on an active object it wakes up with everything in place.
    root.AddComponent<SkerrinLoadingScreenView>()->LoadingSlider = slider;
}

// tween_ and trueProgress_ are not carried over, so a copy cannot kill its source's tween.
SkerrinLoadingScreenView::SkerrinLoadingScreenView(const SkerrinLoadingScreenView& other)
    : BaseView(other), LoadingSlider(other.LoadingSlider) {}

void SkerrinLoadingScreenView::ViewStartEvent() {
    if (LoadingSlider) LoadingSlider->SetValue(0.0f);
}

void SkerrinLoadingScreenView::ViewDestroyEvent() {
    // Stops the tween where it is, without jumping to its end, so that it doesn't go on writing to
    // the slider after the view is gone.
    std::exchange(tween_, {}).Kill(false);
}

void SkerrinLoadingScreenView::SetProgress(float progress) {
    // Refuses equal and lower targets, and NaN through the negated test. After 5/6 (0.83), a
    // target of 5/7 (0.71) changes nothing.
    if (!LoadingSlider || !(progress > trueProgress_)) return;
    // The old tween goes first, or both would write to the slider.
    std::exchange(tween_, {}).Kill(false);
    trueProgress_ = progress;
    tween_ = Tween::DOValue(LoadingSlider.Get(), progress, ProgressSeconds);
}

Async::Task<> SkerrinLoadingScreenView::CompleteLoading() {
    // If the target is already 1 this changes nothing, and a tween still on its way there is the
    // one awaited.
    SetProgress(1.0f);
    // Nothing moving (no bar, or the bar already there): nothing to wait for.
    if (!tween_) return Async::CompletedTask();
    return tween_.AsTask();
}

void SkerrinLoadingScreenView::VisitReferences(ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(LoadingSlider);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Loading
