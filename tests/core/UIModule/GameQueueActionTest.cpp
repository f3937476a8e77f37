// Queued UI actions following the screen manager's active screen.
#include <gtest/gtest.h>

#include "core/Scripts/UIModule/QueueAction/GameQueueActionContext.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionInstaller.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionServices.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Tween/UITweens.hpp"
#include "tests/core/UIModule/ScreenFlowTestSupport.hpp"

namespace GameQueueActionTest {
namespace {

using namespace ScreenFlowTest;

class GameQueueActionTest : public ScreenFlowFixture {
protected:
    void SetUp() override {
        ScreenFlowFixture::SetUp();
        container = DI::ProjectContext::ProjectContainer()->CreateSubContainer();
        GameQueueActionInstaller::Install(*container);
        container->Start();
        context = container->Resolve<GameQueueActionContext>();
        services = container->Resolve<GameQueueActionServices>();
    }
    void TearDown() override {
        context.reset();
        services.reset();
        container->End();
        container.reset();
        ScreenFlowFixture::TearDown();
    }

    // An action that notes its start and waits for the test to complete it.
    GameQueueActionContext::ActionPtr Held(const std::string& id, const std::string& location) {
        return context->AddCommonActionToQueueAction(
            [this, id](IGameQueueAction&) { started.push_back(id); }, id, location, false);
    }

    std::shared_ptr<DI::DiContainer> container;
    std::shared_ptr<GameQueueActionServices> services;
    std::shared_ptr<GameQueueActionContext> context;
    std::vector<std::string> started;
};

TEST_F(GameQueueActionTest, ActionsRunInOrderOnlyWhileTheirScreenIsActive) {
    // One shared store, the static instance, behind the facade.
    EXPECT_EQ(container->Resolve<GameQueueActionServices>(), services);
    EXPECT_EQ(GameQueueActionServices::Instance(), services.get());
    APresenter* a = Open<APresenter>();
    const std::string home = a->ScreenId();
    auto one = Held("one", home);
    auto two = Held("two", home);
    auto three = Held("three", home);
    EXPECT_TRUE(started.empty());  // a frame later, not inside the call
    Settle(2);
    EXPECT_EQ(started, (std::vector<std::string>{"one"}));
    Settle(5);
    EXPECT_EQ(started.size(), 1u);  // the next waits for the first to complete

    one->Complete();  // the next starts at once
    EXPECT_EQ(started, (std::vector<std::string>{"one", "two"}));

    Open<BPresenter>();
    ASSERT_NE(services->CurrentLocation(), home);
    two->Complete();
    Settle(10);
    EXPECT_EQ(started.size(), 2u);  // its screen is not active

    Open<APresenter>();
    Settle(2);
    EXPECT_EQ(started, (std::vector<std::string>{"one", "two", "three"}));
    three->Complete();
    EXPECT_FALSE(services->IsUncompleted("three"));
    EXPECT_TRUE(services->QueueOf(home)->empty());
}

TEST_F(GameQueueActionTest, SameIdReplacesTheQueuedActionAndTheHeadCanBeRemoved) {
    const std::string home = "SceneOne/AView";
    auto first = Held("x", home);
    auto second = Held("x", home);  // replaces the first in place
    auto other = Held("y", home);
    ASSERT_EQ(services->QueueOf(home)->size(), 2u);
    EXPECT_EQ(services->QueueOf(home)->front(), second);

    auto gone = Held("gone", home);
    context->SetPriority(gone, 0);
    ASSERT_EQ(services->QueueOf(home)->front(), gone);
    EXPECT_TRUE(services->Remove(*gone));  // the head too
    EXPECT_FALSE(services->Remove(*gone));  // no longer queued
    EXPECT_EQ(services->QueueOf(home)->front(), second);

    APresenter* a = Open<APresenter>();
    ASSERT_EQ(a->ScreenId(), home);
    Settle(2);
    EXPECT_EQ(started, (std::vector<std::string>{"x"}));
    second->Complete();
    EXPECT_EQ(started, (std::vector<std::string>{"x", "y"}));
}

TEST_F(GameQueueActionTest, PopupActionCompletesWhenClosedOrWhenItCannotOpen) {
    auto console = ConsoleCapture::Install();
    APresenter* a = Open<APresenter>();
    const std::string home = a->ScreenId();
    auto popup = context->AddScreenToQueueAction<CPopup>();
    EXPECT_EQ(popup->actionId(), "ShowScreen_CPopup");
    EXPECT_EQ(popup->location(), home);
    auto missing = context->AddScreenToQueueAction<MissingPresenter>("", home);
    missing->SetDependActions({"ShowScreen_CPopup"});
    // A state that is not the popup's model fails like a screen that cannot open.
    auto wrongModel = context->AddScreenToQueueAction<NotificationPopupPresenter, NotificationPopupModel>(
        std::make_shared<NotificationPopupModel>(), "WrongModel", home);
    wrongModel->SetState(std::string("not a model"));
    Held("after", home)->SetDependActions({"ShowScreen_MissingPresenter", "WrongModel"});

    Settle(30);
    ASSERT_EQ(Stack().back(), "CPopup");
    EXPECT_TRUE(started.empty());
    Run(manager->CloseCurrentScreen());
    // The popup closed: the failing screens are tried, reported, and still
    // complete, so their dependent runs.
    Settle(30);
    EXPECT_FALSE(services->IsUncompleted("ShowScreen_MissingPresenter"));
    EXPECT_FALSE(services->IsUncompleted("WrongModel"));
    EXPECT_EQ(started, (std::vector<std::string>{"after"}));
    EXPECT_EQ(Stack().back(), "APresenter");
    EXPECT_TRUE(console->Contains("is not the model of its screen"));
}

TEST_F(GameQueueActionTest, TweenTimelineAndCallbackTakeTurns) {
    APresenter* a = Open<APresenter>();
    const std::string home = a->ScreenId();
    UI::Image* badge = UI::DefaultControls::CreateImage("Badge", manager->CurrentRootScreen(), Color(1, 1, 1, 1));
    auto* director = GameObject::Create("Intro", manager->CurrentRootScreen())->AddComponent<Timeline::PlayableDirector>();
    auto timeline = std::make_shared<Timeline::TimelineAsset>();
    timeline->CreateTrack<Timeline::MarkerTrack>("End").CreateMarker(0.5, "End");
    director->SetAsset(timeline);

    // The tween waits, paused, for its turn.
    context->AddTweenToQueueAction(Tween::DOFade(badge, 0.0f, 0.5f), "Fade", home);
    context->AddTimelineToQueueAction(director, "Intro", home)->OnStart().Add([&](IGameQueueAction&) {
        EXPECT_NEAR(badge->GetColor().A, 0.0f, 1e-4f);  // the tween has finished first
        started.push_back("Intro");
    });
    Held("last", home);
    Settle(10);
    EXPECT_GT(badge->GetColor().A, 0.0f);  // fading since its turn came
    EXPECT_LT(badge->GetColor().A, 1.0f);
    EXPECT_TRUE(started.empty());
    Settle(90);
    EXPECT_EQ(started, (std::vector<std::string>{"Intro", "last"}));
    EXPECT_EQ(director->State(), Timeline::PlayState::Stopped);
    EXPECT_FALSE(services->IsUncompleted("Fade"));
    EXPECT_FALSE(services->IsUncompleted("Intro"));
}

TEST_F(GameQueueActionTest, NoActiveScreen) {
    ASSERT_EQ(manager->CurrentActiveScreen().Value(), nullptr);
    // The active screen's location cannot be resolved: the call fails before
    // anything is queued.
    EXPECT_THROW(context->AddScreenToQueueAction<CPopup>(), InvalidOperationException);
    EXPECT_EQ(services->QueueOf(""), nullptr);
    // A plain action for the empty location starts with nothing to look up.
    Held("bare", "");
    Settle(2);
    EXPECT_EQ(started, (std::vector<std::string>{"bare"}));
}

}  // namespace
}  // namespace GameQueueActionTest
