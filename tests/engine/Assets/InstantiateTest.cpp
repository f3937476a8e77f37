// Instances of prefab templates by key: clones with their own internal
// references, placement, and release.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace InstantiateTest {
namespace {

using namespace Engine;
using namespace Engine::Assets;

// Test component whose references point at a child of the prefab, at itself and at an object
// outside it, so cloning has to treat the three differently.
class Barrel : public Component {
public:
    Ref<Transform> Muzzle;
    Ref<Component> Self;  // itself
    Ref<GameObject> Board;

    // Cloning can only redirect references it is shown, so a Ref field added to this class also
    // needs a visit here. The base call comes first so that the fields of Component are offered
    // too.
    void VisitReferences(ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(Muzzle);
        visit(Self);
        visit(Board);
    }
};

// The catalog holds the builder under "Gun", and builds counts how often it runs. That count tells
// building a template apart from cloning one.
class InstantiateByKey : public ::testing::Test {
protected:
    void SetUp() override {
        // The board must exist before the builder runs, because the builder stores this pointer in
        // the template's Barrel.
        board = GameObject::Create("Board");
        AssetCatalog::AddPrefab("Gun", [this](GameObject& root) {
            ++builds;
            auto* muzzle = GameObject::Create("Muzzle", root.GetTransform());
            // The offset (0, 1, 0) differs from the default, so a clone that lost its child's
            // placement would be noticed.
            muzzle->GetTransform()->SetLocalPosition({0, 1, 0});
            auto* barrel = root.AddComponent<Barrel>();
            barrel->Muzzle = muzzle->GetTransform();
            barrel->Self = barrel;
            barrel->Board = board;
        });
    }

    Testing::HeadlessEngine engine;
    GameObject* board = nullptr;
    int builds = 0;
};

TEST_F(InstantiateByKey, TwoInstancesAreIndependentHierarchiesWithReferencesInsideEachCopy) {
    // Both requests are made before any frame has run, so they share one template build. Only the
    // first names a parent; the second should land in the active scene.
    auto first = AssetSystem::InstantiateAsync("Gun", Vector3(5, 0, 0), Quaternion(), board->GetTransform());
    auto second = AssetSystem::InstantiateAsync("Gun", Vector3(-5, 0, 0), Quaternion());
    EXPECT_FALSE(first.IsDone());
    engine.Step();
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(builds, 1);  // one template, two clones

    GameObject* a = first.Result();
    GameObject* b = second.Result();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->IsTemplate());
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(a->GetTransform()->Parent(), board->GetTransform());
    EXPECT_EQ(b->GetScene(), SceneManager::GetActiveScene());
    EXPECT_EQ(a->GetTransform()->Position(), Vector3(5, 0, 0));
    EXPECT_EQ(b->GetTransform()->Position(), Vector3(-5, 0, 0));

    for (GameObject* instance : {a, b}) {
        auto* barrel = instance->GetComponent<Barrel>();
        ASSERT_NE(barrel, nullptr);
        EXPECT_EQ(barrel->Self.Get(), barrel);
        // Find searches below this instance, so a reference still aimed at the template's muzzle
        // or at the other clone's would fail here.
        EXPECT_EQ(barrel->Muzzle.Get(), instance->GetTransform()->Find("Muzzle"));
        EXPECT_EQ(barrel->Board.Get(), board);  // outside the prefab: unchanged
    }
    // Moving one copy's muzzle leaves the other and the template alone.
    a->GetTransform()->Find("Muzzle")->SetLocalPosition({0, 9, 0});
    EXPECT_EQ(b->GetTransform()->Find("Muzzle")->LocalPosition(), Vector3(0, 1, 0));
}

TEST_F(InstantiateByKey, ReleaseInstanceDestroysItAndReleasesTheTemplate) {
    auto tracked = AssetSystem::InstantiateAsync("Gun");
    // The last argument turns tracking off, so this instance can be released through its handle
    // but not through its GameObject.
    auto untracked = AssetSystem::InstantiateAsync("Gun", nullptr, false, false);
    auto templateHandle = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    engine.Step();
    // Held as Ref and not as raw pointers, because a Ref turns false once its object is destroyed
    // and can still be tested afterwards.
    Ref<GameObject> instance = tracked.Result();
    Ref<GameObject> other = untracked.Result();
    ASSERT_TRUE(instance);
    // Two instances and the direct load make three holders of one template.
    EXPECT_EQ(templateHandle.ReferenceCount(), 3);

    EXPECT_FALSE(AssetSystem::ReleaseInstance(board));
    EXPECT_FALSE(AssetSystem::ReleaseInstance(other.Get()));  // not tracked
    EXPECT_TRUE(AssetSystem::ReleaseInstance(instance.Get()));
    EXPECT_FALSE(tracked.IsValid());
    EXPECT_EQ(templateHandle.ReferenceCount(), 2);
    // An untracked instance goes by its handle. The count falls from 2 to 1, leaving only
    // templateHandle, which keeps the template alive below.
    AssetSystem::Release(untracked);
    EXPECT_EQ(templateHandle.ReferenceCount(), 1);
    engine.Step();
    EXPECT_FALSE(instance);
    EXPECT_FALSE(other);
    EXPECT_TRUE(templateHandle.Result() != nullptr);
}

TEST_F(InstantiateByKey, AnInstanceDestroyedElsewhereGivesBackItsTemplateAndAFailedTemplateFails) {
    auto handle = AssetSystem::InstantiateAsync("Gun");
    auto templateHandle = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    GameObject* instance = handle.WaitForCompletion();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(templateHandle.ReferenceCount(), 2);
    // Destroy bypasses ReleaseInstance, so the asset system has to notice the loss by itself.
    // After two frames the count is back from 2 to the direct load's 1.
    Object::Destroy(instance);
    engine.Step(2);
    EXPECT_EQ(templateHandle.ReferenceCount(), 1);

    auto missing = AssetSystem::InstantiateAsync("Cannon");
    engine.Step();
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(missing.ErrorMessage(), "Cannon is not valid for 'GameObject'.");
}

}  // namespace
}  // namespace InstantiateTest
