/*
 * Checks the widgets that adapt the UI to the display: canvas scaling, safe area, text width,
 * rotation with the device and camera stacking. Each test creates its own headless engine, sets
 * the display or device state, then reads the result either right after a component is added or
 * activated, or after stepping frames. Components whose fields must be set first are built on an
 * inactive object and switched on afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Scripts/UIModule/Widgets/CameraStacker.hpp"
#include "core/Scripts/UIModule/Widgets/RotateUIFollowOrientation.hpp"
#include "core/Scripts/UIModule/Widgets/SafeArea.hpp"
#include "core/Scripts/UIModule/Widgets/ScaleScreenRatio.hpp"
#include "core/Scripts/UIModule/Widgets/TextLayoutElement.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/UI/Canvas.hpp"
#include "engine/UI/Layout/LayoutRebuilder.hpp"

namespace ScreenFitWidgetsTest {
namespace {

using namespace Tarnwell::Scripts::UIModule;
using Engine::GameObject;
using Engine::Render::Display;

// Size and safe area are only pending until ApplyPending, so both take effect together and no
// widget sees the new size with the old area.
void SetScreen(int width, int height, Engine::Render::RectF safeArea) {
    Display::SetSize(width, height);
    Display::SetSafeArea(safeArea);
    Display::ApplyPending();
}

TEST(ScreenFitWidgets, CanvasMatchesHeightFromTheStandardRatio) {
    Engine::Testing::HeadlessEngine engine;
    struct Case {
        int width, height;
        float match;
    };
    // Portrait changes over between 559 / 1000 = 0.559, which gives 0, and 560 / 1000 = 0.56,
    // which gives 1. In landscape 1920 / 1080 is about 1.78 and gives 0, while 1800 / 1000 = 1.8
    // gives 1. The 1080 and 2340 pair shows that swapping the sides also swaps the result.
    const std::vector<Case> cases{{1080, 1920, 1}, {1080, 2340, 0}, {2340, 1080, 1}, {1920, 1080, 0},
                                  {560, 1000, 1},  {559, 1000, 0},  {1800, 1000, 1}};
    for (const Case& c : cases) {
        // The display is set before the object is built, because the match value is read at once,
        // without a frame step.
        Display::SetSize(c.width, c.height);
        Display::ApplyPending();
        auto* object = GameObject::Create("Canvas");
        object->AddComponent<Engine::UI::Canvas>();
        object->AddComponent<ScaleScreenRatio>();
        // The test adds no CanvasScaler itself; it comes with the components added above.
        EXPECT_EQ(object->GetComponent<Engine::UI::CanvasScaler>()->MatchWidthOrHeight(), c.match)
            << c.width << " x " << c.height;
    }
}

TEST(ScreenFitWidgets, SafeAreaIsAppliedAtTwoDisplaySizes) {
    Engine::Testing::HeadlessEngine engine;
    SetScreen(1080, 2400, {0, 80, 1080, 2200});
    auto* object = GameObject::Create("Panel");
    object->AddComponent<Engine::RectTransform>();
    auto* safeArea = object->AddComponent<SafeArea>();
    auto* panel = safeArea->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->AnchorMin().Y, 80.0f / 2400.0f);
    // The top edge is offset plus height: 80 + 2200 = 2280, and 2280 / 2400 = 0.95. Anchors are
    // fractions of the full screen, not of the safe area.
    EXPECT_FLOAT_EQ(panel->AnchorMax().Y, 2280.0f / 2400.0f);

    // Rotated to landscape with a notch on the left: applied on the next frame.
    SetScreen(2400, 1080, {120, 0, 2160, 1080});
    engine.Step();
    // 120 / 2400 = 0.05 on the left and (120 + 2160) / 2400 = 0.95 on the right. The area covers
    // the full height, so Y runs from 0 to 1.
    EXPECT_FLOAT_EQ(panel->AnchorMin().X, 0.05f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().X, 0.95f);
    EXPECT_FLOAT_EQ(panel->AnchorMin().Y, 0.0f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().Y, 1.0f);

    // Vertical only: the width stays the whole screen.
    SetScreen(1080, 2400, {0, 80, 1080, 2200});
    safeArea->conformX = false;
    // A value that the widget would not produce, so the checks below show that X is really written
    // back to 0 and not just left over.
    panel->SetAnchorMin({0.5f, 0.5f});
    engine.Step();
    EXPECT_FLOAT_EQ(panel->AnchorMin().X, 0.0f);
    EXPECT_NEAR(panel->AnchorMin().Y, 0.0333f, 1e-4);
    EXPECT_FLOAT_EQ(panel->AnchorMax().X, 1.0f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().Y, 0.95f);
    // An unchanged safe area applies nothing on later frames.
    panel->SetAnchorMin({0.25f, 0.25f});
    engine.Step();
    // The hand-set anchor survives the frame. Code that moves these anchors itself is therefore
    // not overruled until the safe area changes.
    EXPECT_FLOAT_EQ(panel->AnchorMin().X, 0.25f);
}

TEST(ScreenFitWidgets, SafeAreaWithoutRectTransformDestroysItsObject) {
    Engine::Testing::HeadlessEngine engine;
    auto* object = GameObject::Create("Plain");
    object->AddComponent<SafeArea>();
    // The message is logged while the component is being added, before any frame has run.
    EXPECT_TRUE(engine.Console().Contains("Cannot apply safe area - no RectTransform found on Plain"));
    // The destruction is deferred, so the object still exists here and can be tracked. The handle
    // turns false once the step has removed it.
    Engine::Ref<GameObject> handle(object);
    engine.Step();
    EXPECT_FALSE(handle);
}

TEST(ScreenFitWidgets, TextLayoutElementComparesTheUnclampedWidth) {
    Engine::Testing::HeadlessEngine engine;
    auto* text = GameObject::Create("Text")->AddComponent<Engine::UI::Text>();
    text->SetText("x");
    const float preferred = text->PreferredWidth();
    // The two asserts keep the cases below distinct: the preferred width must differ from the
    // starting width 0 and stay under the lower limit of 100.
    ASSERT_GT(preferred, 0.0f);
    ASSERT_LT(preferred, 100.0f);
    // No upper limit, a lower limit of 100: a change is clamped up to 100, but
    // a rectangle already at the preferred width keeps it.
    for (const float current : {0.0f, preferred}) {
        auto* object = GameObject::Create("Label");
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({current, 10.0f});
        // Inactive while the fields are filled in, so the element first becomes active with its
        // text and limits already set; isValid is checked after that.
        object->SetActive(false);
        auto* element = object->AddComponent<TextLayoutElement>();
        element->text = text;
        element->fitWidth = true;
        element->minValue = {100.0f, 0.0f};
        object->SetActive(true);
        ASSERT_TRUE(element->isValid);
        element->SetLayoutHorizontal();
        // Starting at 0, the width differs from the preferred one and is set to the clamped 100.
        // Starting at the preferred width, nothing is written, although that width is below the
        // limit.
        EXPECT_FLOAT_EQ(rect->SizeDelta().X, current == 0.0f ? 100.0f : preferred);
    }
}

TEST(ScreenFitWidgets, ListedObjectsTurnWithTheOrientation) {
    Engine::Testing::HeadlessEngine engine;
    auto* watcherObject = GameObject::Create("Watcher");
    auto* watcher = watcherObject->AddComponent<Tarnwell::Scripts::Utilities::DetectRotateOrientation>();
    auto* rotator = GameObject::Create("Rotator")->AddComponent<RotateUIFollowOrientation>();
    auto* icon = GameObject::Create("Icon");
    // A tilt on X that the turn must keep, as the check after the first rotation confirms.
    icon->GetTransform()->SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    rotator->listObjects.emplace_back(icon);
    // Assigned before the first step, since the rotator subscribes to the watcher when it starts.
    rotator->detectRotateOrientation = watcher;
    engine.Step(2);  // started and subscribed

    Engine::Input::InputSystem::SetDeviceOrientation(Engine::Input::DeviceOrientation::LandscapeRight);
    engine.Step(40);  // the watcher sees it within 0.1 s; the turn takes 0.5 s
    EXPECT_NEAR(icon->GetTransform()->LocalEulerAngles().Z, 90.0f, 0.01f);
    EXPECT_NEAR(icon->GetTransform()->LocalEulerAngles().X, 10.0f, 0.01f);
    Engine::Input::InputSystem::SetDeviceOrientation(Engine::Input::DeviceOrientation::FaceUp);
    engine.Step(40);
    // Back at zero, the angle may read slightly below a full turn, such as 359.995 instead of
    // -0.005, so both ends of the range are accepted.
    const float z = icon->GetTransform()->LocalEulerAngles().Z;
    EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
}

}  // namespace
}  // namespace ScreenFitWidgetsTest

namespace ScreenFitWidgetsTest {
namespace {

TEST(ScreenFitWidgets, CameraStackerKeepsOneBaseAndAnOrderedList) {
    Engine::Testing::HeadlessEngine engine;
    // The object is deactivated before the components are added, so a stacker registers only when
    // the test activates it, with its base flag and order already set.
    auto makeStacker = [](const char* name, bool isBase, int order) {
        auto* object = GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::Camera>();
        auto* stacker = object->AddComponent<CameraStacker>();
        stacker->isBaseCameraStack = isBase;
        stacker->orderInCameraStack = order;
        return stacker;
    };
    auto* ui = makeStacker("Ui", false, 2);
    auto* fx = makeStacker("Fx", false, 1);
    auto* base = makeStacker("Main", true, 0);
    // The first overlay becomes active before any base exists and must still end up in the list.
    ui->GetGameObject()->SetActive(true);
    base->GetGameObject()->SetActive(true);
    fx->GetGameObject()->SetActive(true);  // joins the base's list in order
    ASSERT_EQ(CameraStacker::BaseCamera(), base);
    const auto& list = CameraStacker::CameraStackers();
    ASSERT_EQ(list.size(), 2u);
    // Sorted by order, 1 before 2, although Ui was activated first. The base itself is not in the
    // list, hence the size of 2.
    EXPECT_EQ(list[0].Get(), fx);
    EXPECT_EQ(list[1].Get(), ui);
    // Updating the stack is reserved for the base; calling it on an overlay throws.
    EXPECT_THROW(ui->UpdateCameraStack(), Engine::InvalidOperationException);

    auto* second = makeStacker("Second", true, 0);
    second->GetGameObject()->SetActive(true);
    EXPECT_TRUE(engine.Console().Contains("Have 2 camera base on scene"));
    // A second base is logged but not refused: the one activated last becomes the base camera.
    EXPECT_EQ(CameraStacker::BaseCamera(), second);
}

}  // namespace
}  // namespace ScreenFitWidgetsTest
