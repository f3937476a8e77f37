// The ads button: non-interactable while it waits, interactable from the
// first check after binding once a rewarded ad is ready at its placement; one
// wait at a time, ended by Dispose, by a new binding and by the button's end.
#include <gtest/gtest.h>

#include "template/Scenes/Common/SkerrinAdsButton.hpp"
#include "tests/template/Scenes/Main/MainScreensTestSupport.hpp"

namespace AdsButtonTests {

using namespace MainScreenTests;
using Sk::Scenes::SkerrinAdsButton;

class SkerrinAdsButtonTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        GameObject* object = UI::DefaultControls::CreateUIObject("BtnSkip", screens->CurrentRootScreen());
        object->AddComponent<UI::Image>();
        button = object->AddComponent<SkerrinAdsButton>();
        button->OnViewReady(*project->Resolve<Sk::ThirdPartyServices::SkerrinAdServiceWrapper>());
    }
    SkerrinAdsButton* button = nullptr;
};

TEST_F(SkerrinAdsButtonTest, AReadyAdMakesTheButtonInteractableOnTheNextFrameNotAtOnce) {
    button->BindData("skip_level");
    EXPECT_FALSE(button->IsInteractable());
    engine.Step();
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(SkerrinAdsButtonTest, TheWaitGoesOnUntilAnAdIsReadyAndEndsWithDispose) {
    ads->RewardedReady = false;
    button->BindData("skip_level");
    engine.Step(10);
    EXPECT_FALSE(button->IsInteractable());
    ASSERT_TRUE(button->Cts().has_value());
    const Async::CancellationToken wait = button->Cts()->Token();

    button->Dispose();
    EXPECT_FALSE(button->Cts().has_value());
    EXPECT_TRUE(wait.IsCancellationRequested());
    ads->RewardedReady = true;
    engine.Step(5);
    EXPECT_FALSE(button->IsInteractable());  // nobody waits any more

    button->BindData("skip_level");
    engine.Step();
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(SkerrinAdsButtonTest, ANewBindingEndsTheWaitBeforeIt) {
    ads->RewardedReady = false;
    button->BindData("skip_level");
    const Async::CancellationToken first = button->Cts()->Token();
    button->BindData("replay");
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(button->Cts()->Token().IsCancellationRequested());
}

TEST_F(SkerrinAdsButtonTest, ADestroyedButtonEndsItsWait) {
    ads->RewardedReady = false;
    button->BindData("skip_level");
    const Async::CancellationToken wait = button->Cts()->Token();
    Object::Destroy(button->GetGameObject());
    engine.Step();
    EXPECT_TRUE(wait.IsCancellationRequested());
    ads->RewardedReady = true;
    engine.Step(3);  // a wait touching the gone button would fault under the sanitizers
    EXPECT_TRUE(engine.Console().Messages(ConsoleLevel::Error).empty());
}

}  // namespace AdsButtonTests
