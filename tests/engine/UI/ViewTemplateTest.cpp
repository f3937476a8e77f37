#include <gtest/gtest.h>

#include "engine/UI/CanvasGroup.hpp"
#include "engine/UI/CanvasScaler.hpp"
#include "tests/engine/UI/UITestSupport.hpp"

namespace ViewTemplateTest {
namespace {

using namespace UITest;

class ViewTemplateTest : public UIFixture {};

// A screen's view built by code as a template, cloned under the scene's canvas.
GameObject* BuildHomeView() {
    GameObject* view = GameObject::CreateTemplate("HomeView");
    RectTransformUtility::Stretch(view->AddComponent<RectTransform>());
    view->AddComponent<CanvasGroup>();
    Image* background = DefaultControls::CreateImage("Background", view->GetTransform(), Color(0, 0, 0.5f));
    RectTransformUtility::Stretch(background->GetRectTransform());
    Button* play = DefaultControls::CreateButton("PlayButton", view->GetTransform(), "Play");
    play->GetRectTransform()->SetSizeDelta({400, 200});
    play->GetComponent<Image>()->SetColor(Color::Red());
    Text* coins = DefaultControls::CreateText("CoinText", view->GetTransform(), "0", 40);
    RectTransform* coinsRect = coins->GetRectTransform();
    coinsRect->SetAnchorMin({0.5f, 1});
    coinsRect->SetAnchorMax({0.5f, 1});
    coinsRect->SetPivot({0.5f, 1});
    return view;
}

TEST_F(ViewTemplateTest, ATemplateBuiltByCodeWorksOnceClonedUnderACanvas) {
    GameObject* templ = BuildHomeView();
    engine.Step();
    EXPECT_TRUE(RenderTest::InkBounds(backend.Frame(), Background).Empty());  // templates draw nothing

    // Reference 1000 x 500 on a 200 x 100 screen: a factor of 0.2.
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas", {1000, 500});
    GameObject* view = Object::Instantiate(templ, canvas->GetTransform());
    auto* play = view->GetTransform()->Find("PlayButton")->GetGameObject()->GetComponent<Button>();
    int clicks = 0;
    play->OnClick().AddListener([&] { ++clicks; });
    engine.Step();

    EXPECT_TRUE(RenderTest::Near(PixelAt(5, 5), Color32(0, 0, 128)));    // the stretched background
    EXPECT_TRUE(RenderTest::Near(PixelAt(62, 42), Color32(255, 0, 0)));  // 80 x 40 button in the middle
    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    const auto hits = raycaster->RaycastGraphics({62, 42});
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0]->GetTransform()->Parent(), play->GetTransform());  // its label, on top
    EXPECT_EQ(hits[1]->GetGameObject(), play->GetGameObject());
    auto data = Pointer(62, 42);
    play->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);

    // Hidden the way a screen view hides: invisible and letting the pointer through.
    auto* group = view->GetComponent<CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    engine.Step();
    EXPECT_TRUE(RenderTest::InkBounds(backend.Frame(), Background).Empty());
    EXPECT_TRUE(raycaster->RaycastGraphics({62, 42}).empty());
    Object::DestroyImmediate(templ);
}

}  // namespace
}  // namespace ViewTemplateTest
