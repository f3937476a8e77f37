/*
 * Runs fade, fill and slider tweens on real controls in a headless engine and compares the
 * controls after chosen frames, then destroys a control in the middle of a tween to show that the
 * tween ends without completing.
 */
#include "engine/Tween/UITweens.hpp"

#include <gtest/gtest.h>

#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/UI/DefaultControls.hpp"

namespace UITweensTest {
namespace {

using namespace Engine;

TEST(UITweens, FadeFillAndSliderReachTheirTargetsAndStopWithTheControl) {
    Testing::HeadlessEngine engine;
    auto* canvas = UI::DefaultControls::CreateCanvas("Canvas", {1080, 1920}, 1.0f);
    auto* group = canvas->GetGameObject()->AddComponent<UI::CanvasGroup>();
    auto* image = UI::DefaultControls::CreateImage("Bar", canvas->GetTransform());
    image->SetColor(Color(1, 0, 0, 1));
    image->SetFillAmount(0);
    auto* slider = GameObject::Create("Slider", canvas->GetTransform())->AddComponent<UI::Slider>();

    Tween::DOFade(group, 0.0f, 0.5f).SetEase(Tween::Ease::Linear);
    // No ease is set here or on the next two, which is why their values are checked at the end but
    // not half way.
    Tween::DOFade(image, 0.25f, 0.5f);
    Tween::DOFillAmount(image, 1.0f, 0.5f);
    Tween::DOValue(slider, 0.75f, 0.5f);
    // Fifteen of the thirty frames: the linear fade is half way.
    engine.Step(15);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    engine.Step(15);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().A, 0.25f);
    EXPECT_FLOAT_EQ(image->GetColor().R, 1.0f);  // the fade leaves the colour alone
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);

    bool completed = false;
    Tween::DOFillAmount(image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    engine.Step(5);
    Object::Destroy(image->GetGameObject());
    // Long enough to finish the one-second tween had the image survived.
    engine.Step(60);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace UITweensTest
