/*
 * Steps a headless engine by hand and checks when a scene is built, activated, loaded and
 * unloaded. The builders, the Recorder components and the scene listeners all append to one shared
 * text log, and TakeLog returns the lines gathered so far and empties it. A load or unload request
 * only queues work. The next engine.Step() carries it out, so each test requests, steps, then
 * compares the log with an exact order.
 */
#include <gtest/gtest.h>

#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Scene/Recorder.hpp"

namespace SceneManagerTest {
namespace {

using namespace Engine;
using SceneTests::Recorder;
using SceneTests::TakeLog;
using Log = std::vector<std::string>;

// The engine member is constructed before SetUp runs, so the registrations below go to a live
// engine. The same names are registered for each test, and a duplicate name throws, so
// registrations must not outlast one test's engine.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared between tests, so lines left by an earlier one are dropped first.
        TakeLog();
        // "1.MainScene": a top object A with a child B, and an inactive object C.
        SceneManager::RegisterScene("1.MainScene", [](Scene scene) {
            SceneTests::Log().push_back("build " + scene.Name());
            auto* a = GameObject::Create("A");
            // With RecordFrames off, A adds no per-frame lines, and the exact comparisons don't
            // depend on how many steps a test takes.
            a->AddComponent<Recorder>()->RecordFrames = false;
            GameObject::Create("B", a->GetTransform())->AddComponent<Recorder>()->RecordFrames = false;
            auto* c = GameObject::Create("C");
            // Deactivated before the Recorder is added, so C never awakes and adds no line to the
            // log.
            c->SetActive(false);
            c->AddComponent<Recorder>();
            scene.OnBuilt([](Scene built) { SceneTests::Log().push_back("built " + built.Name()); });
        });
        SceneManager::RegisterScene(
            "Extra", [](Scene) { GameObject::Create("E")->AddComponent<Recorder>()->RecordFrames = false; });
        SceneManager::AddSceneLoaded(
            [](Scene scene, LoadSceneMode) { SceneTests::Log().push_back("loaded " + scene.Name()); });
        SceneManager::AddSceneUnloaded(
            [](Scene scene) { SceneTests::Log().push_back("unloaded " + scene.Name()); });
    }
    Testing::HeadlessEngine engine;
};

TEST_F(Scenes, LoadWithoutActivationWaitsUntilActivationIsAllowed) {
    auto operation = SceneManager::LoadSceneAsync("1.MainScene");
    // Must be set before the first step, which would otherwise build and activate the scene in one
    // go.
    operation->SetAllowSceneActivation(false);
    operation->OnCompleted([](SceneOperation&) { SceneTests::Log().push_back("completed"); });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_TRUE(TakeLog().empty());  // nothing inside the call

    engine.Step();
    EXPECT_EQ(TakeLog(), (Log{"build 1.MainScene"}));  // built, nothing awoken
    // 0.9 means built but held back. Progress reaches 1 only with activation, however many steps
    // pass in between.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    engine.Step(3);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), SceneManager::StartSceneName);
    EXPECT_FALSE(operation->GetScene().IsLoaded());

    operation->SetAllowSceneActivation(true);
    engine.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Succeeded());
    EXPECT_EQ(operation->Progress(), 1.0f);
    // The old scene goes before the new objects awake. Each object gets Awake and OnEnable as a
    // pair, parent before child. The scene's own OnBuilt callback follows, then the global
    // listener, and the operation's callback comes last.
    EXPECT_EQ(TakeLog(), (Log{"unloaded Untitled", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                              "built 1.MainScene", "loaded 1.MainScene", "completed"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "1.MainScene");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // The roots are A and the inactive C. B is a child and doesn't count.
    EXPECT_EQ(operation->GetScene().RootCount(), 2);

    engine.Step();  // start calls on a later frame
    EXPECT_EQ(TakeLog(), (Log{"A.Start", "B.Start"}));
    bool late = false;
    operation->OnCompleted([&late](SceneOperation&) { late = true; });
    EXPECT_TRUE(late);  // at once when already done
}

TEST_F(Scenes, SingleLoadUnloadsOtherScenesButSparesPersistentObjects) {
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>()->RecordFrames = false;
    auto* kept = GameObject::Create("Kept", keeper->GetTransform());
    Object::DontDestroyOnLoad(kept);  // its top-level object goes along
    auto* temporary = GameObject::Create("Temporary");
    temporary->AddComponent<Recorder>()->RecordFrames = false;
    // Handles are taken while both objects are alive. The raw pointer to Temporary must not be
    // used after the load destroys it, but its handle can still be tested.
    Ref<GameObject> keeperHandle(keeper), temporaryHandle(temporary);
    EXPECT_TRUE(keeper->IsPersistent());
    EXPECT_EQ(kept->GetScene().Name(), SceneManager::PersistentSceneName);
    // Lets the pending Start calls run, so that the log taken after the load begins with the load
    // itself.
    engine.Step();
    TakeLog();

    SceneManager::LoadSceneAsync("1.MainScene");
    engine.Step();
    const Log log = TakeLog();
    // Guards the four indexed reads below.
    ASSERT_GE(log.size(), 4u);
    // The new scene is built before the old one is torn down. The Awake lines that follow are left
    // out of this comparison.
    EXPECT_EQ((Log{log[0], log[1], log[2], log[3]}),
              (Log{"build 1.MainScene", "Temporary.OnDisable", "Temporary.OnDestroy", "unloaded Untitled"}));
    EXPECT_TRUE(keeperHandle);
    EXPECT_FALSE(temporaryHandle);
    // C is inactive, so the search doesn't return its Recorder.
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 3u);  // A, B, then the persistent Keeper
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().back()->Name(), "Keeper");

    // Additive load and unload of a second scene; the last scene cannot go.
    auto additive = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    engine.Step();
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "1.MainScene");
    // Drops the lines of the additive load. E has awoken by now, but its Start is still due.
    TakeLog();
    auto unload = SceneManager::UnloadSceneAsync(additive->GetScene());
    engine.Step();
    EXPECT_TRUE(unload->Succeeded());
    // E.Start is still delivered in the step that unloads the scene, ahead of the teardown.
    EXPECT_EQ(TakeLog(), (Log{"E.Start", "E.OnDisable", "E.OnDestroy", "unloaded Extra"}));
    // The persistent scene doesn't count as a remaining scene, so 1.MainScene is the last one. The
    // operation finishes without success and the scene stays.
    auto refused = SceneManager::UnloadSceneAsync("1.MainScene");
    engine.Step();
    EXPECT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_TRUE(engine.Console().Contains("Unloading the last loaded scene '1.MainScene' is not supported."));
    EXPECT_TRUE(keeperHandle);
}

// The error is logged inside the call, but the operation completes on the next step, so a caller
// can attach callbacks before the failure arrives.
TEST_F(Scenes, UnknownSceneFailsOnALaterFrame) {
    auto operation = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(
        engine.Console().Contains("Scene 'Nowhere' couldn't be loaded because it has not been registered."));
    EXPECT_FALSE(operation->IsDone());
    engine.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Succeeded());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), SceneManager::StartSceneName);
    // SetUp has already registered "Extra".
    EXPECT_THROW(SceneManager::RegisterScene("Extra", [](Scene) {}), DuplicateKeyException);
}

}  // namespace
}  // namespace SceneManagerTest
