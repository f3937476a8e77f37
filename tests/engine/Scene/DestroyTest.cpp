/*
 * Pins down when destruction takes effect: Destroy marks its target for the destruction phase of a
 * frame, while DestroyImmediate finishes inside the call. The tests see this through Ref handles,
 * which turn false once their target is gone, and through the order of lines in the shared
 * Recorder log. Calling engine.Step decides when the phase runs.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Scene/Recorder.hpp"

namespace DestroyTest {
namespace {

using namespace Engine;
using SceneTests::Recorder;
using SceneTests::TakeLog;
using Log = std::vector<std::string>;

class Destruction : public ::testing::Test {
protected:
    // The log outlives each test's engine, so lines left by an earlier test are dropped first.
    void SetUp() override { TakeLog(); }
    Testing::HeadlessEngine engine;
};

// Writes whether its target's handle tests true in the late update (before the
// destruction phase) and in the draw pass (after it).
class Watcher : public Component {
public:
    Ref<GameObject> Target;
    std::vector<std::string> Seen;

protected:
    void LateUpdate() override { Seen.push_back(Target ? "late:alive" : "late:gone"); }
    void OnGUI() override { Seen.push_back(Target ? "gui:alive" : "gui:gone"); }
};

TEST_F(Destruction, HandleTestsTrueUntilTheDestructionPhaseAndFalseAfter) {
    auto* doomed = GameObject::Create("Doomed");
    auto* recorder = doomed->AddComponent<Recorder>();
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    watcher->Target = doomed;
    engine.Step();

    Ref<GameObject> handle(doomed);
    Ref<Recorder> component(recorder);
    Ref<Transform> transform(doomed->GetTransform());
    Object::Destroy(doomed);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(doomed->IsDestroyPending());
    engine.Step();
    // Two entries a frame: the first frame ran before Destroy, and in the second the target is
    // still there for the late update but gone by the draw pass.
    EXPECT_EQ(watcher->Seen, (std::vector<std::string>{"late:alive", "gui:alive", "late:alive", "gui:gone"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_THROW(handle->Name(), NullReferenceException);
    // A dead handle equals nullptr, yet it does not equal a handle that was never set.
    EXPECT_FALSE(handle == Ref<GameObject>());  // identity survives destruction
}

class Chain : public Recorder {
public:
    Ref<GameObject> Next;

protected:
    void OnDestroy() override {
        // The base writes the OnDestroy line; without this call "Root.OnDestroy" would be missing
        // from the log.
        Recorder::OnDestroy();
        Object::Destroy(Next.Get());
    }
};

TEST_F(Destruction, ChildrenGoWithTheirParentAndDestroyHooksMayDestroyMore) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->GetTransform());
    auto* other = GameObject::Create("Other");
    auto* chain = root->AddComponent<Chain>();
    child->AddComponent<Recorder>();
    other->AddComponent<Recorder>();
    chain->Next = other;
    Ref<GameObject> childHandle(child), otherHandle(other);
    // Chain derives from Recorder, so this silences the frame calls of all three objects and
    // leaves the creation and destruction lines.
    for (auto* r : Object::FindObjectsOfType<Recorder>()) r->RecordFrames = false;
    engine.Step();
    TakeLog();

    Object::Destroy(root);
    engine.Step();
    // The whole tree is disabled before its first OnDestroy, parent ahead of child. Other is
    // marked only by Root's hook, during the phase itself, and still goes in the same frame.
    EXPECT_EQ(TakeLog(), (Log{"Root.OnDisable", "Child.OnDisable", "Root.OnDestroy", "Child.OnDestroy",
                              "Other.OnDisable", "Other.OnDestroy"}));
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(otherHandle);
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
}

TEST_F(Destruction, ComponentAloneAndImmediateDestruction) {
    auto* object = GameObject::Create("Object");
    auto* recorder = object->AddComponent<Recorder>();
    recorder->RecordFrames = false;
    Object::Destroy(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), recorder);  // until the destruction phase
    engine.Step();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // The log covers the test from its beginning. A pending destroy does not hold back Start: the
    // recorder is started and destroyed within the same frame.
    EXPECT_EQ(TakeLog(), (Log{"Object.Awake", "Object.OnEnable", "Object.Start", "Object.OnDisable",
                              "Object.OnDestroy"}));

    // The request is refused with a console message and the object stays usable, as the rest of
    // the test relies on.
    Object::Destroy(object->GetTransform());
    EXPECT_TRUE(engine.Console().Contains("Can't destroy Transform component of 'Object'"));

    Ref<GameObject> handle(object);
    object->AddComponent<Recorder>();
    TakeLog();
    Object::DestroyImmediate(object);
    EXPECT_FALSE(handle);
    // No frame ran since this recorder was added, so it is disabled and destroyed without a Start.
    EXPECT_EQ(TakeLog(), (Log{"Object.OnDisable", "Object.OnDestroy"}));
}

}  // namespace
}  // namespace DestroyTest
