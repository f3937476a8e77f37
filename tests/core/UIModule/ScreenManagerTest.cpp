/*
 * Drives the screen manager through whole flows and checks what a caller can observe after each
 * step: presenter status, the root that holds each view, the current active screen, the load
 * counts and the journal of signals. Opening makes a screen current, closing parks its view under
 * the hidden root, and a later open reuses it until a scene change or a destroyed view drops it.
 * Tasks and queued input advance when the test runs the engine, through Run, Settle or Step, so
 * checks made before such a call see only the synchronous part of an operation.
 */
#include <gtest/gtest.h>

#include "tests/core/UIModule/ScreenFlowTestSupport.hpp"

namespace ScreenManagerTest {
namespace {

using namespace ScreenFlowTest;

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class ScreenManagerTest : public ScreenFlowFixture {};

// One long session, where each block relies on the state left by the one before it. The order
// matters most for the journal check near the end, which compares every signal since the start.
TEST_F(ScreenManagerTest, ScreensStackPopupsOverlayAndTheBackKeyUnwinds) {
    APresenter* a = Open<APresenter>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Opened);
    EXPECT_EQ(a->ScreenId(), "SceneOne/AView");
    EXPECT_EQ(a->GetViewParent(), manager->CurrentRootScreen());
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), a);

    BPresenter* b = Open<BPresenter>();
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Hide);  // hidden under a screen
    EXPECT_EQ(Alpha(*a), 0.0f);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"APresenter", "BPresenter"}));

    CPopup* c = Open<CPopup>();
    EXPECT_EQ(b->ScreenStatus(), ScreenStatus::Opened);  // a popup leaves it open and visible
    EXPECT_EQ(Alpha(*b), 1.0f);
    EXPECT_EQ(c->GetViewParent(), manager->CurrentRootScreen());  // not an overlay popup
    EXPECT_EQ(Stack(), (std::vector<std::string>{"APresenter", "BPresenter", "CPopup"}));

    // Taken before the popup closes, so that the later comparison shows B becoming current again
    // without a second bind.
    const int bBinds = b->Binds;
    Run(manager->CloseCurrentScreen());
    EXPECT_EQ(c->ScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(c->GetViewParent(), manager->CurrentHiddenRoot());  // parked
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), b);          // re-announced, not re-opened
    EXPECT_EQ(b->Binds, bBinds);

    PressBack();
    Settle();
    EXPECT_TRUE(engine.Console().Contains("Close last screen"));
    EXPECT_EQ(b->ScreenStatus(), ScreenStatus::Closed);
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Opened);  // re-opened, data bound again
    // One bind from the first open and one from the re-open. A was hidden under B and so had to
    // open again, while B under a popup stayed open and kept its count.
    EXPECT_EQ(a->Binds, 2);
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), a);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"APresenter"}));

    PressBack();
    Settle();
    EXPECT_TRUE(engine.Console().Contains("Show popup confirm quit app"));
    // The active screen is held as a general presenter type, so the cast also checks which popup
    // came up; any other screen gives null and the assert stops the test before the view is read.
    auto* notice = dynamic_cast<NotificationPopupPresenter*>(manager->CurrentActiveScreen().Value());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetViewParent(), manager->CurrentOverlayRoot());
    EXPECT_EQ(notice->View->TxtTitle()->GetText(), "Are you sure?");
    EXPECT_EQ(notice->View->TxtContent()->GetText(), "Do you really want to quit?");
    // The popup is in its notice form, with the close object switched off.
    EXPECT_TRUE(notice->View->NoticeObj()->ActiveSelf());
    EXPECT_FALSE(notice->View->CloseObj()->ActiveSelf());
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Opened);

    // The signals, in the order the flow sent them. The manager hears B's close
    // first and re-opens A inside that fire, so A's show reaches later
    // subscribers before B's close does.
    EXPECT_EQ(Events(), (Journal{"show APresenter", "show BPresenter", "show CPopup", "popup showed CPopup",
                                 "popup hidden CPopup", "close CPopup", "show APresenter", "close BPresenter",
                                 "show NotificationPopupPresenter", "popup showed NotificationPopupPresenter"}));

    // The back key again closes the question without a click or a callback.
    PressBack();
    Settle();
    EXPECT_EQ(notice->ScreenStatus(), ScreenStatus::Closed);
    // A click on one of the popup's buttons would have left a sound here, so an empty list shows
    // that the back key took another path.
    EXPECT_TRUE(TestProjectInstaller::Audio->Sounds.empty());
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), a);
}

TEST_F(ScreenManagerTest, ClosedScreensAreReusedAndRequestsShareOneLoad) {
    // Both requests are made before either task is run, so the second one arrives while the first
    // is still outstanding. They must end with the same presenter and a single template load.
    auto first = manager->OpenScreen<APresenter>();
    auto second = manager->OpenScreen<APresenter>();
    (void)Run(first);
    (void)Run(second);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(TestProjectInstaller::Assets->Loads("ScreenA"), 1);
    APresenter* a = first.Result();
    Open<BPresenter>();
    // Closes the whole stack, including A, which is hidden under B at this point. Both leave the
    // active list, and A's view is parked for reuse.
    Run(manager->CloseAllScreenAsync());
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), nullptr);
    EXPECT_TRUE(manager->ActiveScreens().empty());
    EXPECT_EQ(a->GetViewParent(), manager->CurrentHiddenRoot());
    EXPECT_EQ(Open<APresenter>(), a);  // no new load, same view
    EXPECT_EQ(TestProjectInstaller::Assets->Loads("ScreenA"), 1);
    EXPECT_EQ(a->GetViewParent(), manager->CurrentRootScreen());
}

TEST_F(ScreenManagerTest, ASceneChangeDropsTheCachedScreens) {
    APresenter* a = Open<APresenter>();
    CPopup* c = Open<CPopup>();
    (void)c;
    auto* director = DI::ProjectContext::ProjectContainer()->Resolve<SceneDirector>().get();
    // Drops the signals from opening the two screens, so that front() below is the first signal of
    // the scene change.
    Events().clear();
    // The task is not run yet. The next four checks therefore cover what the call does before it
    // returns.
    auto load = director->LoadSingleSceneAsync("SceneTwo");
    EXPECT_EQ(SceneDirector::CurrentSceneName, "SceneTwo");  // named from the start of the load
    EXPECT_TRUE(manager->ActiveScreens().empty());            // cleared before the load
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), nullptr);
    EXPECT_EQ(a->Disposes, 1);  // it was open
    (void)Run(load);
    EXPECT_EQ(Events().front(), "start loading");
    EXPECT_EQ(Events().back(), "finish loading");
    auto& journal = TestProjectInstaller::Assets->Journal();
    // The old scene's asset is released as the last step, after the new scene has been loaded.
    EXPECT_EQ(journal.back(), "release SceneOne");

    APresenter* again = Open<APresenter>();
    // One load in each scene: the parked views do not survive the change, so the template is
    // fetched again. The screen id carries the scene name, which is why its prefix changes too.
    EXPECT_EQ(TestProjectInstaller::Assets->Loads("ScreenA"), 2);
    EXPECT_EQ(again->ScreenId(), "SceneTwo/AView");
    EXPECT_EQ(again->CurrentTransform()->GetGameObject()->GetScene().Name(), "SceneTwo");
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), again);
}

TEST_F(ScreenManagerTest, ALoadRunningAcrossASceneChangeIsRedoneInTheNewScene) {
    auto open = manager->OpenScreen<APresenter>();  // the template loads on a later frame
    auto* director = DI::ProjectContext::ProjectContainer()->Resolve<SceneDirector>().get();
    // The scene change runs to its end while the open request is still pending; only then is that
    // request run. A view built for the old scene would be lost or sit in the wrong one, hence the
    // scene name check below.
    Run(director->LoadSingleSceneAsync("SceneTwo"));
    (void)Run(open);
    APresenter* a = open.Result();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentTransform()->GetGameObject()->GetScene().Name(), "SceneTwo");
    EXPECT_EQ(a->ScreenStatus(), ScreenStatus::Opened);
}

TEST_F(ScreenManagerTest, AMissingViewKeyFailsCleanlyAndDoesNotPoisonItsType) {
    // The failure is reported through the finished task, not as an exception out of Run, and no
    // half-open screen may stay in the active list.
    auto missing = Run(manager->OpenScreen<MissingPresenter>());
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_TRUE(manager->ActiveScreens().empty());
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), nullptr);

    APresenter* a = Open<APresenter>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), a);

    // The failed type is tried again, not handed its old failure.
    auto again = Run(manager->OpenScreen<MissingPresenter>());
    EXPECT_TRUE(again.IsFaulted());
    // One load per attempt. A cached faulted task would have left this at 1.
    EXPECT_EQ(TestProjectInstaller::Assets->Loads("NoSuchView"), 2);
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), a);
}

// Covers a view destroyed from outside the normal close path. The manager must drop both its
// active entry and its cached presenter, or the next open would return an object whose view is
// gone.
TEST_F(ScreenManagerTest, ADestroyedViewIsForgottenAndNoLongerCurrent) {
    APresenter* a = Open<APresenter>();
    a->DestroyView();
    engine.Step();
    EXPECT_EQ(Events().back(), "destroyed APresenter");
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), nullptr);
    EXPECT_TRUE(manager->ActiveScreens().empty());
    Settle(2);
    APresenter* fresh = Open<APresenter>();
    // The load count proves that the view is new. Comparing the pointers would not, because a
    // freed address can be handed out again.
    EXPECT_EQ(TestProjectInstaller::Assets->Loads("ScreenA"), 2);
    EXPECT_EQ(manager->CurrentActiveScreen().Value(), fresh);
}

TEST_F(ScreenManagerTest, AViewPlacedInTheSceneIsAttachedOnlyWhenFound) {
    // No child named "ScreenB" under the show root: an error, and nothing cached.
    auto* b = new BPresenter(*bus);
    // Keeps b alive until the test ends, so the later EXPECT_NE compares two live objects and
    // cannot be confused by a reused address.
    std::unique_ptr<BPresenter> owner(b);
    bus->Fire(ManualInitScreenSignal{b, false});
    // An assert, because the next line indexes the first entry.
    ASSERT_EQ(TestProjectInstaller::Log->Errors.size(), 1u);
    EXPECT_EQ(TestProjectInstaller::Log->Errors[0], "The ScreenB object may be not instantiated in the RootUICanvas!!!");
    BPresenter* loaded = Open<BPresenter>();  // loads its template instead of a view-less presenter
    EXPECT_NE(loaded, b);
    EXPECT_EQ(loaded->ScreenStatus(), ScreenStatus::Opened);

    // A view already in the scene, under the show root by the key's name.
    GameObject* placed = Object::Instantiate(Assets::AssetSystem::LoadAssetAsync<GameObject>("ScreenA").WaitForCompletion(),
                                             manager->CurrentRootScreen());
    // The view is looked up by object name, so the instance needs exactly the key's name before
    // the signal is fired.
    placed->SetName("ScreenA");
    auto a = std::make_unique<APresenter>(*bus);
    // The signal is handled inside Fire: the view is attached and bound by the next line, with no
    // Run in between.
    bus->Fire(ManualInitScreenSignal{a.get(), true});
    EXPECT_EQ(a->CurrentTransform(), placed->GetComponent<RectTransform>());
    EXPECT_EQ(a->Binds, 1);
    // The attached presenter is now the one known for its type, so Open returns it instead of
    // loading another.
    EXPECT_EQ(Open<APresenter>(), a.get());
    // The local unique_ptr frees this presenter at the end of the test while the manager is still
    // alive, so it is taken off the active screens first.
    Run(manager->CloseAllScreenAsync());
}

}  // namespace
}  // namespace ScreenManagerTest
