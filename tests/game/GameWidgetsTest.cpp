// The game's widgets and probes: the responsive camera and its border
// collider, the choice slider, and the two development probes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input/EdgeCollider2D.hpp"
#include "engine/Input/TestDriver.hpp"
#include "engine/Render/Display.hpp"
#include "engine/UI/Layout/LayoutElement.hpp"
#include "game/PlayerInput.hpp"
#include "game/ResponsiveCamera.hpp"
#include "game/Runtime/Common/SkerrinChoiceSlider.hpp"
#include "game/TestException.hpp"
#include "tests/engine/Input/InputTestSupport.hpp"

namespace GameWidgetsTest {
namespace {

using Engine::GameObject;
using Engine::Render::Display;
using Velmora::Tappel::ResponsiveCamera;
using Velmora::Tappel::Runtime::Common::SkerrinChoiceSlider;

// SetSize alone leaves the new size pending. Applying it here lets a camera made on the next line
// be fitted to it with no frame run in between.
void SetScreen(int width, int height) {
    Display::SetSize(width, height);
    Display::ApplyPending();
}

class GameWidgetsTest : public InputTests::InputTest {
protected:
    // A camera of the given size at a position, the responsive component
    // added with its settings in place before it is created.
    ResponsiveCamera* MakeCamera(float size, Engine::Vector3 position = {0, 0, -10}, bool collider = false) {
        // The object stays inactive while it is put together. On an active object the responsive
        // component would wake as soon as it was added, before its collider flag was set.
        auto* object = GameObject::Create("Camera");
        object->SetActive(false);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<Engine::Camera>()->SetOrthographicSize(size);
        // One argument decides both the collider component and the flag that asks for it, so a
        // camera made with the default has neither. The last part of the border test relies on
        // that.
        if (collider) object->AddComponent<Engine::EdgeCollider2D>();
        auto* responsive = object->AddComponent<ResponsiveCamera>();
        responsive->_autoAddCameraEdgeCollider = collider;
        // Activation does the first fit: the first test below reads the fitted size straight after
        // this call, without stepping the engine.
        object->SetActive(true);
        return responsive;
    }
    static float SizeOf(ResponsiveCamera* responsive) {
        return responsive->GetComponent<Engine::Camera>()->OrthographicSize();
    }
};

// The size grows by the design's aspect over the screen's when the screen is narrower than 1080 x
// 1920. For 1080 x 2400 that is 10 x 0.5625 / 0.45 = 12.5. Wider screens, such as 1440 x 1920 or
// landscape, keep 10.
TEST_F(GameWidgetsTest, TheCameraWidensForNarrowScreensOnly) {
    struct Case {
        int width, height;
        float size;
    };
    const std::vector<Case> cases{{1080, 2400, 12.5f}, {1080, 1920, 10.0f}, {1440, 1920, 10.0f}, {2400, 1080, 10.0f}};
    for (const Case& c : cases) {
        SetScreen(c.width, c.height);
        EXPECT_NEAR(SizeOf(MakeCamera(10.0f)), c.size, 1e-4f) << c.width << " x " << c.height;
    }
}

// After the first fit, a screen change is picked up by a running frame, which is why a step stands
// between each change and the size read after it.
TEST_F(GameWidgetsTest, EveryScreenChangeIsFittedFromTheDesignSize) {
    SetScreen(1080, 1920);
    auto* responsive = MakeCamera(10.0f);
    EXPECT_FLOAT_EQ(SizeOf(responsive), 10.0f);

    // Two narrow screens in a row: each fitted from the design size, not
    // from the size the previous change left.
    SetScreen(1080, 2400);
    engine.Step();
    EXPECT_NEAR(SizeOf(responsive), 12.5f, 1e-4f);
    // The aspect is now 0.5, so the fit from the design size is 10 x 0.5625 / 0.5 = 11.25. Scaling
    // the 12.5 left by the last change would give 14.06 instead.
    SetScreen(1080, 2160);
    engine.Step();
    EXPECT_NEAR(SizeOf(responsive), 11.25f, 1e-4f);
    SetScreen(1080, 2400);
    engine.Step();
    EXPECT_NEAR(SizeOf(responsive), 12.5f, 1e-4f);
    // Back to the design's shape: the design size again.
    SetScreen(1080, 1920);
    engine.Step();
    EXPECT_FLOAT_EQ(SizeOf(responsive), 10.0f);
    // An unchanged screen changes nothing.
    responsive->GetComponent<Engine::Camera>()->SetOrthographicSize(7.0f);
    // The 7 set by hand is a marker. On this screen a new fit would put the size back to 10, so
    // finding 7 after three frames shows that none took place.
    engine.Step(3);
    EXPECT_FLOAT_EQ(SizeOf(responsive), 7.0f);
}

TEST_F(GameWidgetsTest, TheEdgeColliderRunsAlongTheScreenBorderWhereverTheCameraStands) {
    SetScreen(1080, 1920);
    auto* responsive = MakeCamera(5.0f, {2.0f, 1.0f, -10.0f}, true);
    auto* collider = responsive->GetComponent<Engine::EdgeCollider2D>();
    // The border is five points: the corners from the bottom left, counter-clockwise, then the
    // first again to close the loop. They are world positions around the camera at (2, 1), so a
    // collider that ignored the camera's position would fail.
    auto expectBorder = [&](float halfWidth, float halfHeight) {
        const std::vector<Engine::Vector2> corners{{2 - halfWidth, 1 - halfHeight}, {2 + halfWidth, 1 - halfHeight},
                                                   {2 + halfWidth, 1 + halfHeight}, {2 - halfWidth, 1 + halfHeight},
                                                   {2 - halfWidth, 1 - halfHeight}};
        const auto points = collider->WorldPoints();
        // The sizes must match before the loop indexes both lists. Inside a lambda a failed ASSERT
        // leaves only the lambda, so the rest of the test still runs.
        ASSERT_EQ(points.size(), corners.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].X, corners[i].X, 1e-3f) << i;
            EXPECT_NEAR(points[i].Y, corners[i].Y, 1e-3f) << i;
        }
    };
    // The half height is the orthographic size, 5, and the half width is 5 x 1080 / 1920 = 2.8125.
    expectBorder(2.8125f, 5.0f);
    EXPECT_TRUE(collider->OverlapPoint({2.0f + 2.8125f, 1.0f}));  // on the right edge

    // A narrower screen: the view grows and the border follows it.
    SetScreen(1080, 2400);
    engine.Step();
    // The size grows to 5 x 0.5625 / 0.45 = 6.25 and the half width is 6.25 x 0.45 = 2.8125 again:
    // the visible width is kept and only the height grows.
    expectBorder(2.8125f, 6.25f);

    // Asked for a collider it does not have: an error, no failure.
    SetScreen(1080, 1920);
    // Cleared before the camera is made, so the single error expected below covers its start-up
    // too: making a camera without a collider must log none, and the direct call exactly one.
    engine.Console().Clear();
    auto* plain = MakeCamera(5.0f);
    plain->CreateEdgeCollider();
    EXPECT_EQ(engine.Console().Messages(Engine::ConsoleLevel::Error).size(), 1u);
}

// Joins a choice slider to a real slider and a horizontal layout group that starts empty. Each
// test adds its own choices as children of the group.
class ChoiceSliderTest : public InputTests::InputTest {
protected:
    ChoiceSliderTest() {
        auto* root = GameObject::Create("Choices");
        root->AddComponent<Engine::RectTransform>();
        group = root->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        auto* sliderObject = GameObject::Create("Slider");
        sliderObject->AddComponent<Engine::RectTransform>();
        slider = sliderObject->AddComponent<Engine::UI::Slider>();
        auto* object = GameObject::Create("ChoiceSlider");
        // Kept inactive until both references are set, so that the component does not wake with a
        // null slider or layout group.
        object->SetActive(false);
        choice = object->AddComponent<SkerrinChoiceSlider>();
        choice->slider = slider;
        choice->layoutGroup = group;
        object->SetActive(true);
    }
    // The child is created under the group's transform, which is what makes it a choice. Its width
    // decides how much of the slider's range it covers.
    Engine::RectTransform* AddChoice(float width) {
        auto* child = GameObject::Create("Choice", group->GetTransform());
        auto* rect = child->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({width, 50});
        return rect;
    }

    Engine::UI::HorizontalLayoutGroup* group = nullptr;
    Engine::UI::Slider* slider = nullptr;
    SkerrinChoiceSlider* choice = nullptr;
};

TEST_F(ChoiceSliderTest, TheChoiceIsTheChildUnderTheValue) {
    // With nothing to choose from, the answer is -1 and not 0, so callers must check it before
    // using it as an index.
    EXPECT_EQ(choice->ChoiceIndex(), -1);  // no children
    for (int i = 0; i < 3; ++i) AddChoice(100);
    struct Case {
        float value;
        int choice;
    };
    // Three choices of 100 make a row of 300, and the value picks a point on it: 0.2 is 60, in the
    // first; 0.5 is 150, in the second; 0.9 is 270, in the third. The value 1 falls on the row's
    // end and still gives the last choice, not one past it.
    for (const Case& c : std::vector<Case>{{0.0f, 0}, {0.2f, 0}, {0.5f, 1}, {0.9f, 2}, {1.0f, 2}}) {
        slider->SetValue(c.value);
        EXPECT_EQ(choice->ChoiceIndex(), c.choice) << c.value;
    }
    // A child the layout ignores is no choice.
    auto* ignored = AddChoice(100);
    // Put first on purpose. If it counted, the row would be 400 wide and 0.9 would land at 360, in
    // index 3. The expected 2 shows that it adds neither width nor an index.
    ignored->SetSiblingIndex(0);
    ignored->GetGameObject()->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    slider->SetValue(0.9f);
    EXPECT_EQ(choice->ChoiceIndex(), 2);
    // Spacing counts between the choices.
    group->SetSpacing(50);
    // With the gaps the second choice runs from 150 to 250 along the row.
    slider->SetValue(0.45f);  // (450 - 50) x 0.45 = 180: inside the second
    EXPECT_EQ(choice->ChoiceIndex(), 1);
}

TEST_F(ChoiceSliderTest, TheSliderSweepsBackAndForthAndReportsEachNewChoice) {
    for (int i = 0; i < 3; ++i) AddChoice(100);
    std::vector<int> reported;
    choice->OnChoiceChanged = [&reported](int index) { reported.push_back(index); };
    // One frame goes to starting and thirty to moving. A sweep in one direction takes about sixty
    // frames, which the later step counts build on.
    engine.Step(31);  // started, half-way up
    EXPECT_NEAR(slider->Value(), 0.5f, 0.05f);
    engine.Step(30);  // at the top
    EXPECT_NEAR(slider->Value(), 1.0f, 0.05f);
    engine.Step(60);  // and back down
    EXPECT_NEAR(slider->Value(), 0.0f, 0.05f);
    // The first choice is reported at the start although nothing came before it. After that a
    // report comes when the index changes, not once a frame, so the turn at the top gives a single
    // 2.
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 1, 0}));

    choice->StopSlider();
    const float held = slider->Value();
    engine.Step(20);
    EXPECT_FLOAT_EQ(slider->Value(), held);
    choice->StartSlider();
    engine.Step(20);
    EXPECT_NE(slider->Value(), held);
    // The value is read with no step in between, so the restart itself must put the slider back at
    // the beginning.
    choice->RestartSlider();
    EXPECT_NEAR(slider->Value(), 0.0f, 1e-4f);
}

TEST_F(GameWidgetsTest, TheProbesReportClicksAndRaiseOnStart) {
    MakeWorld();
    auto* box = Box("Probe", {1.0f, 1.0f, 0.0f});
    box->AddComponent<Velmora::Tappel::PlayerInput>();
    // The tap lands beside the box's centre at (1, 1) but still on its shape, so the click depends
    // on hitting the box and not on its exact position.
    Engine::Input::TestDriver::TapWorld({1.2f, 1.2f, 0.0f});
    engine.Step(2);
    EXPECT_EQ(engine.Console().Messages(Engine::ConsoleLevel::Log),
              std::vector<std::string>{"Point click event triggered!"});

    // The exception's text has to reach two places, the standard output and the error console. The
    // capture covers the frame in which the thrower starts and must be ended before it can be
    // read.
    testing::internal::CaptureStdout();
    GameObject::Create("Thrower")->AddComponent<Velmora::Tappel::TestException>();
    engine.Step();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Test none exception"), std::string::npos);
    const auto errors = engine.Console().Messages(Engine::ConsoleLevel::Error);
    // An ASSERT, because the next line reads the first element and an empty list would be read out
    // of bounds.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Test none exception"), std::string::npos);
    engine.Step();  // the frame loop goes on
}

}  // namespace
}  // namespace GameWidgetsTest
