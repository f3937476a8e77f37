/*
 * Fixes the order in which components get their calls: Awake and OnEnable as soon as an enabled
 * component is on an active object, Start in the next frame, then Update, LateUpdate, the
 * destruction phase and OnGUI. Each test builds a few objects, advances the engine with Step and
 * compares the shared log. TakeLog empties that log, so a comparison covers what happened since
 * the previous one. Small helper components spawn, throw or destroy from inside a walk.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Scene/Recorder.hpp"

namespace LifecycleTest {
namespace {

using namespace Engine;
using SceneTests::Recorder;
using SceneTests::TakeLog;
using Log = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { TakeLog(); }
    Testing::HeadlessEngine engine;
};

TEST_F(Lifecycle, SmallHierarchyRunsTheCallsInOrder) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->GetTransform());
    root->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    EXPECT_EQ(TakeLog(), (Log{"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"}));

    engine.Step();
    // Calls go phase by phase, not object by object: both Starts come before the first Update, and
    // the parent precedes its child in each phase.
    EXPECT_EQ(TakeLog(), (Log{"Root.Start", "Child.Start", "Root.Update", "Child.Update", "Root.LateUpdate",
                              "Child.LateUpdate", "Root.OnGUI", "Child.OnGUI"}));

    Object::Destroy(root);
    EXPECT_TRUE(TakeLog().empty());  // deferred to the destruction phase
    engine.Step();
    // The marked objects still get Update and LateUpdate, but no OnGUI, because the draw pass
    // follows the destruction phase.
    EXPECT_EQ(TakeLog(), (Log{"Root.Update", "Child.Update", "Root.LateUpdate", "Child.LateUpdate",
                              "Root.OnDisable", "Child.OnDisable", "Root.OnDestroy", "Child.OnDestroy"}));
    engine.Step();
    EXPECT_TRUE(TakeLog().empty());
}

class Spawner : public Component {
protected:
    void Update() override {
        // Spawns once; without the flag each further frame would add another object and its lines.
        if (spawned_) return;
        spawned_ = true;
        GameObject::Create("Spawned")->AddComponent<Recorder>();
    }

private:
    bool spawned_ = false;
};

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsOnTheNextFrameBeforeItsFirstUpdate) {
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    engine.Step();
    // Awake and OnEnable run inside AddComponent, but the rest of this frame passes the new
    // component by: no LateUpdate or OnGUI before its Start.
    EXPECT_EQ(TakeLog(), (Log{"Spawned.Awake", "Spawned.OnEnable"}));
    engine.Step();
    EXPECT_EQ(TakeLog(), (Log{"Spawned.Start", "Spawned.Update", "Spawned.LateUpdate", "Spawned.OnGUI"}));
}

TEST_F(Lifecycle, InactiveParentHidesItsChildren) {
    auto* parent = GameObject::Create("Parent");
    // Deactivated before the child exists, so the recorder is added under an inactive parent and
    // gets no Awake yet.
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", parent->GetTransform());
    auto* recorder = child->AddComponent<Recorder>();
    recorder->RecordFrames = false;
    // The child's own flag stays set; only the state that takes its parents into account is false.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    engine.Step();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(Object::FindObjectsOfType<Recorder>().empty());
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 1u);
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(true), recorder);

    parent->SetActive(true);
    EXPECT_EQ(TakeLog(), (Log{"Child.Awake", "Child.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(TakeLog(), (Log{"Child.OnDisable"}));
    parent->SetActive(true);
    engine.Step();
    // Awake is not repeated on the second activation. Start was still owed, because no frame ran
    // while the child was active the first time.
    EXPECT_EQ(TakeLog(), (Log{"Child.OnEnable", "Child.Start"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    auto* object = GameObject::Create("Object");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->RecordFrames = false;
    // Cleared while the object is inactive, so the activation below meets a component that is
    // already disabled.
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.Step(2);
    // Activation awakes even a disabled component, but two full frames bring neither OnEnable nor
    // Start.
    EXPECT_EQ(TakeLog(), (Log{"Object.Awake"}));
    recorder->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(TakeLog(), (Log{"Object.OnEnable", "Object.Start"}));
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Reaper : public Component {
public:
    Ref<Recorder> Victim;
    Ref<Recorder> Sleeper;

protected:
    void Update() override {
        // Runs in the middle of the update walk, while the victim and the sleeper are still ahead
        // in it.
        Object::DestroyImmediate(Victim.Get());
        Sleeper->SetEnabled(false);
    }
};

TEST_F(Lifecycle, WalksSurviveFailingAndDestroyedComponents) {
    // Creation order matters, since the walk follows it: the thrower comes first, the reaper ahead
    // of its two targets, and "After" last to show that the walk reaches its end.
    GameObject::Create("Thrower")->AddComponent<Thrower>();
    auto* reaper = GameObject::Create("Reaper")->AddComponent<Reaper>();
    auto* victim = GameObject::Create("Victim")->AddComponent<Recorder>();
    auto* sleeper = GameObject::Create("Sleeper")->AddComponent<Recorder>();
    GameObject::Create("After")->AddComponent<Recorder>();
    reaper->Victim = victim;
    reaper->Sleeper = sleeper;
    TakeLog();

    engine.Step();
    // The victim and the sleeper get no frame calls; the walk goes on past the throw.
    EXPECT_EQ(TakeLog(),
              (Log{"Victim.Start", "Sleeper.Start", "After.Start", "Victim.OnDisable", "Victim.OnDestroy",
                   "Sleeper.OnDisable", "After.Update", "After.LateUpdate", "After.OnGUI"}));
    EXPECT_FALSE(reaper->Victim);
    const auto errors = engine.Console().Records();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Level, ConsoleLevel::Error);
    EXPECT_NE(errors[0].Message.find(Console::UnhandledPrefix), std::string::npos);
    EXPECT_NE(errors[0].Message.find("boom"), std::string::npos);
    // The record names the object whose component threw.
    EXPECT_EQ(errors[0].Context, "Thrower");
}

TEST_F(Lifecycle, LifetimeCallbacksFollowDisableAndDestroy) {
    auto* object = GameObject::Create("Owner");
    auto* recorder = object->AddComponent<Recorder>();
    recorder->RecordFrames = false;
    std::vector<DisableCause> causes;
    int destroyed = 0;
    recorder->AddDisableCallback([&](DisableCause cause) { causes.push_back(cause); });
    recorder->AddDestroyCallback([&] {
        SceneTests::Log().push_back("destroy callback");
        ++destroyed;
    });
    const auto removed = recorder->AddDestroyCallback([&] { ADD_FAILURE() << "removed callback ran"; });
    // Removed before the first disable or destroy, so a later run of this callback fails the test.
    recorder->RemoveLifetimeCallback(removed);

    // Each way of switching off reports its own cause: the flag gives Disabled, the object
    // Deactivated and the destruction below Destroyed. Callbacks stay registered when the
    // component is enabled again.
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    object->SetActive(false);
    object->SetActive(true);
    TakeLog();
    Object::Destroy(object);
    engine.Step();
    EXPECT_EQ(causes, (std::vector<DisableCause>{DisableCause::Disabled, DisableCause::Deactivated,
                                                 DisableCause::Destroyed}));
    // The first frame is also the last one, so Start still appears; the destroy callback runs
    // after OnDestroy.
    EXPECT_EQ(TakeLog(), (Log{"Owner.Start", "Owner.OnDisable", "Owner.OnDestroy", "destroy callback"}));
    EXPECT_EQ(destroyed, 1);
}

// Frame calls overridden in every way a class can: privately, in a base
// class, publicly, or not at all.
class LateOnly : public Component {
    // Private here, yet the call arrives: access is checked against the class named in the call,
    // not against the override.
    void LateUpdate() override { SceneTests::Log().push_back(Name() + ".LateUpdate"); }
};
class UpdatingBase : public Component {
protected:
    void Update() override { SceneTests::Log().push_back(Name() + ".Update"); }
};
// Declares no frame call itself, so the inherited Update has to be recognised through the base.
class InheritsUpdate : public UpdatingBase {};
class GuiOnly final : public Component {
public:
    void OnGUI() override { SceneTests::Log().push_back(Name() + ".OnGUI"); }
};
class NoFrameCalls : public Component {};

TEST_F(Lifecycle, EachFrameCallReachesTheClassesThatOverrideItAndTheirCopies) {
    auto* late = GameObject::Create("Late");
    late->AddComponent<NoFrameCalls>();
    late->AddComponent<LateOnly>();
    GameObject::Create("Inherits")->AddComponent<InheritsUpdate>();
    GameObject::Create("Gui")->AddComponent<GuiOnly>();
    // Renamed before the first frame, so the clone's lines can be told from the original's.
    Object::Instantiate(late)->SetName("Copy");
    engine.Step();  // the start calls
    TakeLog();
    engine.Step();
    // Late was created first but follows Inherits, because the update phase is finished before the
    // late update begins.
    EXPECT_EQ(TakeLog(), (Log{"Inherits.Update", "Late.LateUpdate", "Copy.LateUpdate", "Gui.OnGUI"}));

    late->GetComponent<LateOnly>()->SetEnabled(false);
    engine.Step();
    // Disabling the original leaves its copy running, as each instance has its own enabled flag.
    EXPECT_EQ(TakeLog(), (Log{"Inherits.Update", "Copy.LateUpdate", "Gui.OnGUI"}));
}

}  // namespace
}  // namespace LifecycleTest
