/*
 * Tests the wiring that the installers leave behind and what a failed scene load does to the flow.
 * The failing loads use a name that is not registered, run to their end and are then judged by the
 * signals sent, the asset fake's journal and the current scene name. The fixture has already
 * loaded SceneOne and emptied the signal journal, so the events seen belong to the test's own
 * load.
 */
#include <gtest/gtest.h>

#include "tests/core/UIModule/ScreenFlowTestSupport.hpp"

namespace SceneFlowTest {
namespace {

using namespace ScreenFlowTest;

class SceneFlowTest : public ScreenFlowFixture {};

TEST_F(SceneFlowTest, TheInstallerBindsOneManagerOneDirectorAndTheTenSignals) {
    DI::DiContainer* project = DI::ProjectContext::ProjectContainer();
    EXPECT_EQ(project->Resolve<IScreenManager>().get(), static_cast<IScreenManager*>(manager));
    // Two resolves must give the same pointer, which a binding that builds a new director per
    // resolve would fail.
    EXPECT_EQ(project->Resolve<SceneDirector>(), project->Resolve<SceneDirector>());
    EXPECT_TRUE(manager->GetGameObject()->IsPersistent());
    EXPECT_TRUE(bus->IsDeclared<ScreenShowSignal>());
    EXPECT_TRUE(bus->IsDeclared<PopupBlurBgShowedSignal>());
    EXPECT_FALSE(bus->IsDeclared<ForceDestroyScreenSignal>());
    // The scene installer handed over its canvas's roots.
    ASSERT_NE(manager->RootUICanvas(), nullptr);
    EXPECT_EQ(manager->CurrentRootScreen()->Name(), "Show");
    EXPECT_EQ(manager->CurrentHiddenRoot()->Name(), "Closed");
    EXPECT_EQ(manager->CurrentOverlayRoot()->Name(), "Overlay");
}

TEST_F(SceneFlowTest, ACanvasWithoutRootsUsesItselfForTheMissingOnes) {
    GameObject* go = UI::DefaultControls::CreateUIObject("Bare");
    // No root has been assigned, so the getters have to fall back on the canvas's own transform.
    auto* bare = go->AddComponent<RootUICanvas>();
    EXPECT_EQ(bare->RootUIShowTransform(), go->GetTransform());
    EXPECT_EQ(bare->RootUIClosedTransform(), go->GetTransform());
    EXPECT_EQ(bare->RootUIOverlayTransform(), go->GetTransform());
}

TEST_F(SceneFlowTest, AFailedSceneLoadKeepsTheSceneNameAndStillSendsTheFinish) {
    auto* director = DI::ProjectContext::ProjectContainer()->Resolve<SceneDirector>().get();
    auto& journal = TestProjectInstaller::Assets->Journal();
    // Drops the lines left by the fixture's load of SceneOne.
    journal.clear();
    auto load = director->LoadSingleSceneAsync("NoSuchScene");
    (void)Run(load);
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_EQ(SceneDirector::CurrentSceneName, "SceneOne");
    EXPECT_EQ(Events(), (Journal{"start loading", "finish loading"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"load scene NoSuchScene"}));  // nothing released
    // The flow goes on in the scene it stayed in.
    EXPECT_EQ(Open<APresenter>()->ScreenId(), "SceneOne/AView");
}

TEST_F(SceneFlowTest, AFailedLoadOfSeveralScenesStillSendsTheFinish) {
    auto* director = DI::ProjectContext::ProjectContainer()->Resolve<SceneDirector>().get();
    // One good name and one bad: a single missing scene is enough to fault the whole load, and the
    // pair of signals is still sent once.
    auto load = director->LoadMultipleSceneAsync("SceneOne", {"SceneOne", "NoSuchScene"});
    (void)Run(load);
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_EQ(Events(), (Journal{"start loading", "finish loading"}));
}

}  // namespace
}  // namespace SceneFlowTest
