/*
 * Checks what a clone takes over from its original: plain fields are copied, Ref fields that point
 * inside the copied tree are redirected to the copy, and those that point outside keep their
 * target. SetUp builds a template of two linked objects, which the tests clone under a parent, at
 * a world pose, or after adding a component that forbids it. The shared Recorder log shows which
 * lifecycle calls a clone sets off.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Scene/Recorder.hpp"

namespace InstantiateTest {
namespace {

using namespace Engine;
using SceneTests::Recorder;
using SceneTests::TakeLog;
using Log = std::vector<std::string>;

class Link : public Recorder {
public:
    Ref<Transform> Inner;
    Ref<GameObject> Outer;
    std::vector<Ref<Link>> Peers;
    int Value = 0;

    // Offers each Ref field to the visitor so that cloning can redirect it, the vector of handles
    // included. A new Ref field has to be added here too, or the visitor never sees it.
    void VisitReferences(ReferenceVisitor& visit) override {
        Recorder::VisitReferences(visit);
        visit(Inner);
        visit(Outer);
        visit(Peers);
    }
};

class Pinned : public Component {
public:
    // One such component anywhere in the tree makes Instantiate refuse the whole clone.
    static constexpr bool IsCloneable = false;
};

class Instantiation : public ::testing::Test {
protected:
    void SetUp() override {
        // A template "Gun" with a child "Muzzle"; its links point inside (the
        // muzzle, each other) and outside (the board).
        board = GameObject::Create("Board");
        gun = GameObject::CreateTemplate("Gun");
        muzzle = GameObject::Create("Muzzle", gun->GetTransform());
        gunLink = gun->AddComponent<Link>();
        muzzleLink = muzzle->AddComponent<Link>();
        gunLink->Inner = muzzle->GetTransform();
        gunLink->Outer = board;
        gunLink->Peers = {gunLink, muzzleLink};
        gunLink->Value = 7;
        gunLink->RecordFrames = muzzleLink->RecordFrames = false;
        // Together with the gun's list this forms a cycle, so redirection has to work from parent
        // to child and from child to parent.
        muzzleLink->Peers = {gunLink};
        gun->GetTransform()->SetLocalPosition({1, 2, 3});
        gun->GetTransform()->SetLocalEulerAngles({0, 0, 90});
        TakeLog();
    }

    Testing::HeadlessEngine engine;
    GameObject* board = nullptr;
    GameObject* gun = nullptr;
    GameObject* muzzle = nullptr;
    Link* gunLink = nullptr;
    Link* muzzleLink = nullptr;
};

TEST_F(Instantiation, ClonePointsInternalReferencesToTheCopyAndKeepsExternalOnes) {
    EXPECT_TRUE(gun->IsTemplate());
    EXPECT_FALSE(gun->ActiveInHierarchy());
    // A template stays out of the search even when inactive objects are asked for.
    EXPECT_TRUE(Object::FindObjectsOfType<Link>(true).empty());

    auto* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    GameObject* clone = Object::Instantiate(gun, parent->GetTransform());

    // Awake and enable ran before Instantiate returned, the template's never.
    EXPECT_EQ(TakeLog(), (Log{"Gun(Clone).Awake", "Gun(Clone).OnEnable", "Muzzle.Awake", "Muzzle.OnEnable"}));
    EXPECT_EQ(clone->GetScene(), SceneManager::GetActiveScene());
    EXPECT_EQ(clone->GetTransform()->Parent(), parent->GetTransform());

    auto* copy = clone->GetComponent<Link>();
    // Only the root of the clone gets the "(Clone)" suffix, so the child is still found under its
    // old name.
    Transform* copiedMuzzle = clone->GetTransform()->Find("Muzzle");
    ASSERT_NE(copiedMuzzle, nullptr);
    auto* copiedMuzzleLink = copiedMuzzle->GetComponent<Link>();
    ASSERT_NE(copy, gunLink);
    EXPECT_EQ(copy->Value, 7);
    EXPECT_EQ(copy->Inner.Get(), copiedMuzzle);
    EXPECT_EQ(copy->Outer.Get(), board);
    EXPECT_EQ(copy->Peers[0].Get(), copy);
    EXPECT_EQ(copy->Peers[1].Get(), copiedMuzzleLink);
    EXPECT_EQ(copiedMuzzleLink->Peers[0].Get(), copy);
    // The template is untouched.
    EXPECT_EQ(gunLink->Inner.Get(), muzzle->GetTransform());
    EXPECT_EQ(muzzleLink->Peers[0].Get(), gunLink);

    // The local pose is the template's.
    EXPECT_EQ(clone->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(clone->GetTransform()->LocalEulerAngles(), Vector3(0, 0, 90));
    // The local position is kept under a parent at x = 10, which gives 10 + 1 = 11.
    EXPECT_EQ(clone->GetTransform()->Position(), Vector3(11, 2, 3));
}

TEST_F(Instantiation, AtAWorldPoseAndFromAComponent) {
    // Passing a component clones its whole object and returns the matching component of the copy.
    Link* copy = Object::Instantiate(gunLink, Vector3(5, 6, 0), Quaternion::Euler(0, 0, 45));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, gunLink);
    EXPECT_EQ(copy->GetGameObject()->Name(), "Gun(Clone)");
    EXPECT_EQ(copy->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(5, 6, 0));
    // The given pose replaces the template's own: 45 degrees, not 90 + 45.
    EXPECT_EQ(copy->GetTransform()->EulerAngles(), Vector3(0, 0, 45));
    EXPECT_EQ(copy->Inner->Position(), Vector3(5, 6, 0));  // the muzzle followed its copied parent

    // Clones of scene objects work the same; an inactive original gives an inactive clone.
    copy->GetGameObject()->SetActive(false);
    TakeLog();
    GameObject* second = Object::Instantiate(copy->GetGameObject());
    EXPECT_FALSE(second->ActiveSelf());
    // An inactive clone is not awoken, even though the object it was copied from had been.
    EXPECT_TRUE(TakeLog().empty());
    // The source is itself a clone here, and its link is redirected again, to the child of the
    // second copy.
    EXPECT_EQ(second->GetComponent<Link>()->Inner.Get(), second->GetTransform()->GetChild(0));
}

TEST_F(Instantiation, RefusedCloneLeavesNothingBehind) {
    // Sits on the child, so the refusal has to look past the root.
    muzzle->AddComponent<Pinned>();
    const int roots = SceneManager::GetActiveScene().RootCount();
    EXPECT_THROW(Object::Instantiate(gun), NotSupportedException);
    // The same count as before shows that no half-made clone stayed among the scene's roots.
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), roots);
    EXPECT_THROW(Object::Instantiate(static_cast<GameObject*>(nullptr)), ArgumentException);
    engine.Step();
}

}  // namespace
}  // namespace InstantiateTest
