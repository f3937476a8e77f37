/*
 * Checks how a screen's status, its view's alpha and its callbacks change as it is opened, hidden
 * and closed, including closes that overtake an intro and an open that fails. Several tests start
 * a call without stepping frames, look at the state it leaves at once, then run the task to its
 * end and look again. The later tests click the notification popup's buttons and read colours from
 * captured frames. What happened is read from the shared signal journal, counters in the test
 * presenters and the fake audio service.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Render/Texture.hpp"
#include "engine/Scene/Application.hpp"
#include "tests/core/UIModule/ScreenFlowTestSupport.hpp"

namespace PresenterAndViewTest {
namespace {

using namespace ScreenFlowTest;

// A view whose open transition breaks.
class FailingView : public BaseView {
public:
    // Hands back a task that has already failed and does not call the base Open, so the failure
    // comes without a frame passing.
    Async::Task<> Open() override { return Async::FromException(InvalidOperationException("intro broke")); }
};
class FailingPresenter : public CountingScreen<FailingView> {
    using CountingScreen::CountingScreen;
};

class PresenterAndViewTest : public ScreenFlowFixture {
protected:
    // The result is read after Run has stepped the task to its end. A null model is passed on as
    // it is, which one test uses to reopen the popup with its last model.
    NotificationPopupPresenter* OpenNotice(std::shared_ptr<NotificationPopupModel> model) {
        auto task = Run(manager->OpenScreen<NotificationPopupPresenter, NotificationPopupModel>(model));
        return task.Result();
    }
    // Each callback notes its own name, so a test sees which ones ran and in what order. They hold
    // the journal by reference: it must outlive any click that can still reach this model.
    static std::shared_ptr<NotificationPopupModel> Question(Journal& calls) {
        auto model = std::make_shared<NotificationPopupModel>();
        model->Type = NotificationType::Option;
        model->Title = "Are you sure?";
        model->Content = "Do you really want to quit?";
        model->OkNoticeAction = [&calls] { calls.push_back("ok notice"); };
        model->OkAction = [&calls] { calls.push_back("ok"); };
        model->CloseAction = [&calls] { calls.push_back("close"); };
        model->CancelAction = [&calls] { calls.push_back("cancel"); };
        return model;
    }
};

TEST_F(PresenterAndViewTest, AViewIsHiddenUntilOpenedAndOpensAfterItsIntroWithInputLocked) {
    // GetScreen loads without opening, so the state before the first open can be checked.
    auto get = Run(manager->GetScreen<APresenter>());
    APresenter* a = get.Result();
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Closed);  // loaded, not opened
    EXPECT_TRUE(a->View->IsReadyToUse());
    EXPECT_EQ(Alpha(*a), 0.0f);
    auto* group = a->CurrentTransform()->GetGameObject()->GetComponent<UI::CanvasGroup>();
    EXPECT_FALSE(group->BlocksRaycasts());

    int opened = 0;
    a->View->AddViewDidOpen([&] { ++opened; });
    // Not run to its end yet: the checks before Run see what the call leaves before a frame
    // passes.
    auto open = a->OpenViewAsync();
    EXPECT_EQ(Alpha(*a), 1.0f);  // visible at once
    EXPECT_TRUE(group->BlocksRaycasts());
    // Locked input may show as no current event system or as a disabled one, and either passes.
    EXPECT_FALSE(Input::EventSystem::Current() != nullptr && Input::EventSystem::Current()->Enabled());
    EXPECT_FALSE(open.IsCompleted());
    Run(open);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(engine.Console().Contains("open screen view "));
    ASSERT_NE(Input::EventSystem::Current(), nullptr);
    EXPECT_TRUE(Input::EventSystem::Current()->Enabled());

    // Opening an open screen binds again and fires nothing.
    Events().clear();
    Run(a->OpenViewAsync());
    // One bind from the first opening and one from this one.
    EXPECT_EQ(a->Binds, 2);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(opened, 1);
}

TEST_F(PresenterAndViewTest, ACloseDuringTheIntroEndsTheOpenWithoutAnnouncingIt) {
    auto get = Run(manager->GetScreen<APresenter>());
    APresenter* a = get.Result();
    int opened = 0;
    int closed = 0;
    a->View->AddViewDidOpen([&] { ++opened; });
    a->View->AddViewDidClose([&] { ++closed; });
    // Goes to the view directly instead of through the presenter's OpenViewAsync and
    // CloseViewAsync, so this tests the view's own rules.
    auto open = a->View->Open();
    auto close = a->View->Close();  // the intro is still playing: no outro
    EXPECT_TRUE(close.IsCompleted());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Alpha(*a), 0.0f);
    // The interrupted open must still complete, or Run would fail after its 600 frames.
    Run(open);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Alpha(*a), 0.0f);
    EXPECT_TRUE(Input::EventSystem::Current()->Enabled());  // input back on when the intro stopped
}

TEST_F(PresenterAndViewTest, StatusRulesOfHideCloseAndDestroy) {
    APresenter* a = Open<APresenter>();
    a->HideView();
    a->HideView();
    // Two hides give one dispose, because the second finds the screen hidden already.
    EXPECT_EQ(a->Disposes, 1);
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Hide);
    Run(a->OpenViewAsync());  // hide then open: bound, shown, opened
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(Alpha(*a), 1.0f);
    Run(a->CloseViewAsync());
    // Taken after the first close, so the comparison below covers the second close alone.
    const int disposes = a->Disposes;
    Events().clear();
    Run(a->CloseViewAsync());  // closing a closed screen does nothing
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(a->Disposes, disposes);
    a->SetViewParent(nullptr);
    // The closed view sits under the hidden root, and a null parent does not move it.
    EXPECT_EQ(a->GetViewParent(), manager->CurrentHiddenRoot());  // stays where it is
}

TEST_F(PresenterAndViewTest, AFailedOpenLeavesTheScreenClosedAndTheOneBelowCurrent) {
    auto& registry = Reflection::TypeRegistry::Default();
    // The default registry outlives a test, so the types are added once per process, even when
    // this test is repeated.
    if (registry.Find<FailingPresenter>() == nullptr) {
        Reflection::ModuleBuilder module(registry, "Test");
        module.Class<FailingView>("FailingView", "Test").Base<BaseView>();
        module.Class<FailingPresenter>("FailingPresenter", "Test").Attribute(ScreenInfoAttribute("FailingScreen"));
    }
    // The key must match the name in FailingPresenter's ScreenInfoAttribute.
    Assets::AssetCatalog::AddPrefab("FailingScreen", [](GameObject& root) {
        BuildView<FailingView>(root, Color(1, 1, 0), {1000, 750});
    });
    APresenter* a = Open<APresenter>();
    auto open = manager->OpenScreen<FailingPresenter>();
    (void)Run(open);
    EXPECT_TRUE(open.IsFaulted());
    // A failed open yields no presenter, so GetScreen fetches it for inspection.
    auto get = Run(manager->GetScreen<FailingPresenter>());
    FailingPresenter* failing = get.Result();
    EXPECT_EQ(failing->ScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(Alpha(*failing), 0.0f);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"APresenter"}));
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), a);
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Opened);
}

TEST_F(PresenterAndViewTest, PopupSignalsComeInOrderAndItOpensAtTheEndOfTheFrame) {
    auto get = Run(manager->GetScreen<CPopup>());
    CPopup* c = get.Result();
    Events().clear();
    auto open = c->OpenViewAsync();
    // Both signals are sent inside the call, in this order, while the view is still hidden.
    EXPECT_EQ(Events(), (Journal{"show CPopup", "popup showed CPopup"}));
    EXPECT_EQ(Alpha(*c), 0.0f);  // the view opens in the last phase of the frame
    Run(open);
    c->HideView();
    c->HideView();
    // The second hide adds no signal.
    EXPECT_EQ(Events(), (Journal{"show CPopup", "popup showed CPopup", "popup hidden CPopup"}));
}

TEST_F(PresenterAndViewTest, APopupClosedBeforeItsIntroBeginsStaysDown) {
    auto get = Run(manager->GetScreen<CPopup>());
    CPopup* c = get.Result();
    int opened = 0;
    c->View->AddViewDidOpen([&] { ++opened; });
    auto open = c->OpenViewAsync();
    // No frame passes between the open and this close, so it comes before the phase in which the
    // view would open.
    Run(c->CloseViewAsync());
    Run(open);
    EXPECT_EQ(c->ScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(Alpha(*c), 0.0f);
    EXPECT_EQ(opened, 0);
}

TEST_F(PresenterAndViewTest, TheNoticeButtonsClickOnceAndNeverDoubleTheirListeners) {
    Journal calls;
    auto& sounds = TestProjectInstaller::Audio->Sounds;
    NotificationPopupPresenter* notice = OpenNotice(Question(calls));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetViewParent(), manager->CurrentOverlayRoot());

    // Cancel: one click, the close callbacks.
    notice->View->BtnCancel()->Click();
    Settle();
    EXPECT_EQ(sounds, (std::vector<std::string>{"button_click"}));
    // The general close callback runs before the one that belongs to the button.
    EXPECT_EQ(calls, (Journal{"close", "cancel"}));
    EXPECT_EQ(notice->ScreenStatus(), ScreenStatus::Closed);

    // Opened twice (the second while open): still one listener per button.
    calls.clear();
    sounds.clear();
    OpenNotice(Question(calls));
    OpenNotice(nullptr);  // keeps the model of the last opening
    notice->View->BtnOkNotice()->Click();
    Settle();
    // Had the second opening added its listeners again, one click would have noted two sounds.
    EXPECT_EQ(sounds, (std::vector<std::string>{"button_click"}));
    EXPECT_EQ(calls, (Journal{"close", "ok notice"}));  // no cancel for a confirmation

    // A notice: the close group, and OK.
    calls.clear();
    auto model = Question(calls);
    model->Type = NotificationType::Close;
    OpenNotice(model);
    EXPECT_FALSE(notice->View->NoticeObj()->ActiveSelf());
    EXPECT_TRUE(notice->View->CloseObj()->ActiveSelf());
    notice->View->BtnOk()->Click();
    Settle();
    EXPECT_EQ(calls, (Journal{"close", "ok"}));
}

TEST_F(PresenterAndViewTest, TheQuitQuestionQuitsOnYes) {
    PressBack();
    Settle();
    // The cast gives null both when no screen is active and when another kind is, so the check
    // below covers both.
    auto* notice = dynamic_cast<NotificationPopupPresenter*>(manager->CurrentActiveScreen().Value());
    ASSERT_NE(notice, nullptr);
    notice->View->BtnOkNotice()->Click();
    Settle();
    EXPECT_TRUE(PlayerLoop::Main().QuitRequested());
}

TEST_F(PresenterAndViewTest, AScreenshotShowsThePopupOverTheScreen) {
    Open<APresenter>();
    Open<CPopup>();
    Settle(2);
    const auto shot = backend.Capture();
    const auto path = std::filesystem::path(::testing::TempDir()) / "popup_over_screen.png";
    ASSERT_TRUE(shot->SavePng(path.string()));
    std::filesystem::create_directories("screenshots");
    // A second copy under the working directory, whose result is not checked.
    shot->SavePng("screenshots/popup_over_screen.png");
    // On the 1000 by 750 canvas the 400 by 300 panel takes the middle 40 percent each way. On 400
    // by 300 pixels that is x from 120 to 280 and y from 90 to 210, so the centre hits the popup
    // and (10, 10) the screen behind it.
    EXPECT_EQ(shot->GetPixel(ScreenWidth / 2, ScreenHeight / 2), (Render::Color32{255, 0, 0, 255}));  // the popup
    EXPECT_EQ(shot->GetPixel(10, 10), (Render::Color32{0, 0, 255, 255}));                            // the screen

    // The kit's quit question over the screen: the screen dimmed, the board's
    // navy box on top.
    Run(manager->CloseCurrentScreen());
    PressBack();
    Settle();
    const auto question = backend.Capture();
    ASSERT_TRUE(question->SavePng((std::filesystem::path(::testing::TempDir()) / "quit_question.png").string()));
    question->SavePng("screenshots/quit_question.png");
    const Render::Color32 dimmed = question->GetPixel(10, 10);
    // The screen's own colour is pure blue, 255. The bounds accept 61 to 139, so the dimming must
    // take away roughly 45 to 76 percent.
    EXPECT_LT(dimmed.R, 20);
    EXPECT_GT(dimmed.B, 60);
    EXPECT_LT(dimmed.B, 140);
    const Render::Color32 box = question->GetPixel(40, ScreenHeight / 2);
    EXPECT_EQ(box, (Render::Color32{42, 48, 86, 255}));
}

}  // namespace
}  // namespace PresenterAndViewTest
