// The object pool: pools made on first spawn, reuse, recycle (twice is an error),
// counts after recycle-all, templates by key and their release, pools that end
// with their scene unless under a persistent root, start-up pools.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolExtensions.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/ObjectPool/StartupPool.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace ObjectPoolTest {
namespace {

using namespace Engine;
using Tarnwell::Scripts::AssetLibrary::GameAssets;
using Tarnwell::Scripts::Utilities::ObjectPool;
using Tarnwell::Scripts::Utilities::ObjectPoolManager;
using Tarnwell::Scripts::Utilities::StartupPool;
using Tarnwell::Scripts::Utilities::StartupPoolMode;
namespace ObjectPoolExtensions = Tarnwell::Scripts::Utilities::ObjectPoolExtensions;

// Has no behaviour of its own. It gives the component overloads something to find on a copy, and a
// later test uses it to run a routine.
class Marker : public Component {};

// Spawns its template again from its disable handler, once.
class RespawnWhenDisabled : public Component {
public:
    // Null until a test sets it, so switching the object off before that does nothing.
    ObjectPoolManager* Pools = nullptr;
    GameObject* Template = nullptr;
    GameObject* Respawned = nullptr;

protected:
    void OnDisable() override {
        // Pools is emptied before Spawn is called, not after, so a further disable, even one
        // during that call, finds null and the respawn happens once.
        if (ObjectPoolManager* pools = std::exchange(Pools, nullptr)) Respawned = pools->Spawn(Template);
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("Level", [](Scene) {});
        SceneManager::RegisterScene("Home", [](Scene) {});
        // The key "Cell" resolves to this prefab; its Marker is what the typed spawn by key
        // returns.
        Assets::AssetCatalog::AddPrefab("Cell", [](GameObject& root) { root.AddComponent<Marker>(); });
        bullet = GameObject::CreateTemplate("Bullet");
        // A scale other than 1 makes it visible whether a reused copy gets the template's scale
        // back.
        bullet->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
        bullet->AddComponent<Marker>();
    }

    static std::string ParentName(GameObject* object) {
        // A root object has no parent and gives an empty string, so a comparison fails cleanly
        // instead of following a null pointer.
        Transform* parent = object->GetTransform()->Parent();
        return parent != nullptr ? parent->Name() : std::string();
    }
    void LoadScene(const char* name) {
        SceneManager::LoadSceneAsync(name);
        // The load is asynchronous and is finished by a frame, so the scene is not active before
        // this step.
        engine.Step();
        ASSERT_EQ(SceneManager::GetActiveScene().Name(), name);
    }

    // Declared first and so destroyed last: the members below are torn down while the engine still
    // exists.
    Testing::HeadlessEngine engine;
    std::shared_ptr<DI::DiContainer> container = DI::DiContainer::Create();
    GameAssets gameAssets;
    // Takes the assets and the container declared above, so it must come after them. It is a
    // pointer so that a test can destroy the manager early.
    std::unique_ptr<ObjectPoolManager> pools = std::make_unique<ObjectPoolManager>(gameAssets, *container);
    GameObject* bullet = nullptr;
};

TEST_F(ObjectPoolTest, FirstSpawnMakesThePoolThenCopiesAreReusedAndRecyclingTwiceFails) {
    // Constructing the manager is enough to make it the one that Instance answers.
    EXPECT_EQ(ObjectPoolManager::Instance(), pools.get());
    GameObject* copy = pools->Spawn(bullet, Vector3(1, 2, 3));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(ParentName(copy), "[Pool] Bullet");
    // Kept to check later that a recycled copy returns to this very pool. The chain is copy, pool
    // object, manager root, and the root has no parent.
    Transform* poolObject = copy->GetTransform()->Parent();
    EXPECT_EQ(ParentName(poolObject->GetGameObject()), "ObjectPoolManager");
    EXPECT_EQ(poolObject->Parent()->Parent(), nullptr);
    // A pool made on demand starts without spare copies: the one just made is handed out, leaving
    // 0 pooled and 1 spawned.
    EXPECT_EQ(pools->CountPooled(bullet), 0);
    EXPECT_EQ(pools->CountSpawned(bullet), 1);

    // Recycled: off, parked under its pool; the next spawn reuses it at the new pose.
    GameObject* board = GameObject::Create("Board");
    // Moving the copy away first shows that Recycle brings it back under its pool.
    copy->GetTransform()->SetParent(board->GetTransform());
    pools->Recycle(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform()->Parent(), poolObject);
    EXPECT_EQ(pools->CountPooled(bullet), 1);
    // The scale is spoiled while the copy is parked. The next spawn has to restore the template's
    // 2, 2, 2, or traces of earlier use would leak into the new one.
    copy->GetTransform()->SetLocalScale(Vector3(5, 5, 5));
    GameObject* again = pools->Spawn(bullet, board->GetTransform(), Vector3(4, 0, 0));
    // The same object comes back, now active and under the parent passed to this call.
    EXPECT_EQ(again, copy);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->GetTransform()->Parent(), board->GetTransform());
    EXPECT_EQ(again->GetTransform()->Position(), Vector3(4, 0, 0));
    EXPECT_EQ(again->GetTransform()->LocalScale(), Vector3(2, 2, 2));

    pools->Recycle(again);
    try {
        pools->Recycle(again);
        ADD_FAILURE() << "a second recycle was accepted";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(),
                     "Can't recycle object ObjectPoolManager/[Pool] Bullet/Bullet(Clone), maybe you already "
                     "recycled it!");
    }
    // The refused recycle added no second entry. A duplicate would let two later spawns hand out
    // the same object.
    EXPECT_EQ(pools->CountPooled(bullet), 1);
    // An object that no pool handed out is refused in the same way.
    EXPECT_THROW(pools->Recycle(board), InvalidOperationException);

    // Recycled under a parent of the caller's: off there, and still reused.
    GameObject* parked = pools->Spawn(bullet);
    // The copy counts as free although it hangs outside its pool, so being pooled is a matter of
    // the manager's records and not of the parent.
    pools->Recycle(parked, board->GetTransform());
    EXPECT_FALSE(parked->ActiveSelf());
    EXPECT_EQ(parked->GetTransform()->Parent(), board->GetTransform());
    EXPECT_EQ(pools->Spawn(bullet), parked);
    EXPECT_EQ(ParentName(parked), "[Pool] Bullet");

    // A copy made of a spawned copy was never handed out.
    GameObject* spawned = pools->Spawn(bullet);
    // The clone looks like a spawned copy but is not in the records, and refusing it changes none
    // of them: parked and spawned are still out, making 2.
    EXPECT_THROW(pools->Recycle(Object::Instantiate(spawned)), InvalidOperationException);
    EXPECT_EQ(pools->CountSpawned(bullet), 2);

    // An existing pool is answered unchanged.
    ObjectPool* pool = poolObject->GetGameObject()->GetComponent<ObjectPool>();
    // The requested 10 is ignored because the pool exists; it is not topped up, so nothing is
    // pooled afterwards.
    EXPECT_EQ(pools->CreatePool(bullet, 10), pool);
    EXPECT_EQ(pools->CountPooled(bullet), 0);
    // The cast picks the overload for game objects, as a bare nullptr could match several. No
    // template gives no copy and no exception.
    EXPECT_EQ(pools->Spawn(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(ObjectPoolTest, ACopySpawnedAgainByItsOwnDisableHandlerStaysSpawned) {
    GameObject* copy = pools->Spawn(bullet);
    auto* respawn = copy->AddComponent<RespawnWhenDisabled>();
    // Filled in only after the component was added to the active copy; from here on, switching the
    // copy off triggers the respawn.
    respawn->Pools = pools.get();
    respawn->Template = bullet;

    // The recycle parks the copy, whose handler hands the same copy out again.
    pools->Recycle(copy);
    // The nested Spawn can find this copy only if it is already free when its handler runs. The
    // outer Recycle must then not mark it as pooled afterwards, or it would be both in use and
    // free.
    EXPECT_EQ(respawn->Respawned, copy);
    EXPECT_EQ(pools->CountSpawned(bullet), 1);
    EXPECT_EQ(pools->CountPooled(bullet), 0);
    EXPECT_EQ(pools->GetSpawned(bullet), std::vector<GameObject*>{copy});

    // Still a spawned copy: it can be recycled (once) and is then reused.
    EXPECT_NO_THROW(pools->Recycle(copy));
    // The handler gave up its Pools pointer during the first disable, so this time the copy stays
    // parked.
    EXPECT_EQ(pools->CountPooled(bullet), 1);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_THROW(pools->Recycle(copy), InvalidOperationException);
    EXPECT_EQ(pools->Spawn(bullet), copy);
}

TEST_F(ObjectPoolTest, CopiesTheEngineDestroyedAreDroppedAndNeverBreakRecycleAll) {
    pools->CreatePool(bullet, 2);
    std::vector<GameObject*> pooled = pools->GetPooled(bullet);
    ASSERT_EQ(pooled.size(), 2u);
    Object::Destroy(pooled[1]);
    // Destroy takes effect with the step; until then the copy would still be there to be spawned.
    engine.Step();
    // The last copy pooled is the first one tried, so the spawn meets the destroyed one before it
    // reaches pooled[0].
    EXPECT_EQ(pools->Spawn(bullet), pooled[0]);  // the destroyed last one is dropped
    EXPECT_EQ(pools->CountPooled(bullet), 0);

    // A spawned copy the engine destroyed: recycling it only forgets it.
    GameObject* doomed = pools->Spawn(bullet);
    EXPECT_NE(doomed, pooled[0]);
    // The Ref can be tested and passed on after the object is gone, while the raw pointer must not
    // be used after the step.
    Ref<GameObject> doomedRef = doomed;
    Object::Destroy(doomed);
    engine.Step();
    pools->Recycle(doomedRef);
    // Only pooled[0] is still counted as spawned; the destroyed copy has left the records without
    // being pooled.
    EXPECT_EQ(pools->CountSpawned(bullet), 1);
    EXPECT_NO_THROW(pools->RecycleAll(bullet));
    // One and not two: recycling everything brings back the single living copy.
    EXPECT_EQ(pools->CountPooled(bullet), 1);

    // Only destroyed copies pooled: a new copy is made.
    Object::Destroy(pooled[0]);
    engine.Step();
    // The pool meets the dead entry, drops it and falls back to making a copy, which gets the same
    // pose and parent as a reused one.
    GameObject* fresh = pools->Spawn(bullet, Vector3(0, 7, 0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetTransform()->Position(), Vector3(0, 7, 0));
    EXPECT_EQ(ParentName(fresh), "[Pool] Bullet");
}

TEST_F(ObjectPoolTest, CountsAndListsAfterRecycleAll) {
    GameObject* hint = GameObject::CreateTemplate("Hint");
    std::vector<GameObject*> bullets;
    for (int i = 0; i < 3; ++i) bullets.push_back(pools->Spawn(bullet));
    pools->Spawn(hint);
    pools->Spawn(hint);
    // Spawned copies are listed in the order they were handed out.
    EXPECT_EQ(pools->GetSpawned(bullet), bullets);
    // Starts with an entry that is not a copy, to tell appending from replacing: 1 + 2 spawned =
    // 3.
    std::vector<GameObject*> list{hint};
    pools->GetSpawned(hint, list, true);
    EXPECT_EQ(list.size(), 3u);
    // Without the flag the list is emptied first, so just the two spawned copies remain.
    pools->GetSpawned(hint, list);
    EXPECT_EQ(list.size(), 2u);
    // A component of the template finds the same pool as the template itself.
    EXPECT_EQ(pools->GetSpawned(bullet->GetComponent<Marker>()).size(), 3u);

    pools->RecycleAll(bullet);
    EXPECT_EQ(pools->CountPooled(bullet), 3);
    EXPECT_EQ(pools->CountSpawned(bullet), 0);
    // Recycling the copies of one template leaves the other pools alone.
    EXPECT_EQ(pools->CountSpawned(hint), 2);
    for (GameObject* copy : bullets) EXPECT_FALSE(copy->ActiveSelf());
    // Last in, first out.
    EXPECT_EQ(pools->Spawn(bullet), bullets.back());

    pools->RecycleAll();
    // By now two bullets are pooled and one is out again, with both hints out. Recycling all pools
    // gives 3 + 2 = 5.
    EXPECT_EQ(pools->CountAllPooled(), 5);
    EXPECT_EQ(pools->CountSpawned(hint), 0);

    pools->CleanUpPooled(bullet);
    engine.Step();
    EXPECT_EQ(pools->CountPooled(bullet), 0);
    // Only the bullets were destroyed; the two pooled hints remain in the total.
    EXPECT_EQ(pools->CountAllPooled(), 2);
    // A template without a pool counts as 0 instead of failing.
    EXPECT_EQ(pools->CountPooled(GameObject::CreateTemplate("Unpooled")), 0);
}

TEST_F(ObjectPoolTest, ComponentFormsAndExtensionsReachTheSameManager) {
    Marker* marker = bullet->GetComponent<Marker>();
    // The component form answers the Marker of the new copy and not that of the template, so the
    // caller can use it directly.
    Marker* spawned = ObjectPoolExtensions::Spawn(marker, Vector3(0, 1, 0));
    ASSERT_NE(spawned, nullptr);
    EXPECT_NE(spawned, marker);
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(marker), 1);
    ObjectPoolExtensions::Recycle(spawned);
    // The extension functions take no manager and work on the one Instance gives, so the counts of
    // pools change with them.
    EXPECT_EQ(pools->CountPooled(bullet), 1);
    EXPECT_EQ(ObjectPoolExtensions::GetPooled(marker), std::vector<Marker*>{spawned});
    // Takes in spawned and pooled copies alike. The count is already 0 on the next line, without a
    // step.
    ObjectPoolExtensions::CleaUpAll(marker);
    EXPECT_EQ(pools->CountPooled(bullet), 0);

    // Destroying the manager clears Instance. The extension functions then throw instead of using
    // a manager that no longer exists.
    pools.reset();
    EXPECT_EQ(ObjectPoolManager::Instance(), nullptr);
    EXPECT_THROW(ObjectPoolExtensions::Spawn(bullet), InvalidOperationException);
}

TEST_F(ObjectPoolTest, TemplatesByKeyLoadOnceAndCleanUpAllReleasesTheKey) {
    // Both requests are made before the template is loaded. They have to share one load and one
    // pool, which the two copies counted below confirm.
    auto first = pools->Spawn("Cell", Vector3(1, 0, 0));
    auto second = pools->Spawn<Marker>("Cell");
    EXPECT_FALSE(first.IsCompleted());
    engine.Step();
    ASSERT_TRUE(first.IsSucceeded() && second.IsSucceeded());
    GameObject* cellTemplate = pools->LoadedTemplate("Cell");
    ASSERT_NE(cellTemplate, nullptr);
    EXPECT_EQ(first.Result()->GetTransform()->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(second.Result()->GetGameObject()->Name(), "Cell(Clone)");
    EXPECT_EQ(pools->CountSpawned(cellTemplate), 2);
    // Pooled templates are not released with a scene.
    EXPECT_TRUE(gameAssets.AssetsAutoUnloadByScene().Empty());
    // The key is loaded already, and asking again through the assets leaves the count at 1. The
    // handle is kept to see the release later.
    auto handle = gameAssets.LoadAssetAsync<GameObject>("Cell");
    EXPECT_EQ(handle.ReferenceCount(), 1);

    // Holds the copy in a form that can still be tested once it has been destroyed.
    Ref<GameObject> firstCopy = first.Result();
    pools->CleanUpAll(cellTemplate);
    engine.Step();
    EXPECT_FALSE(firstCopy);  // recycled, then destroyed with the pooled copies
    // Cleaning up the last copies also gives back the loaded template, so the handle goes invalid
    // and the key leaves the list of loaded assets.
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(gameAssets.LoadedAssets().ContainsKey("Cell"));
    EXPECT_EQ(pools->LoadedTemplate("Cell"), nullptr);

    // After the release the same key loads again from the start, with a new template and a count
    // that begins at 1.
    auto reloaded = pools->Spawn("Cell");
    engine.Step();
    ASSERT_TRUE(reloaded.IsSucceeded());
    EXPECT_NE(pools->LoadedTemplate("Cell"), nullptr);
    EXPECT_EQ(pools->CountSpawned(pools->LoadedTemplate("Cell")), 1);

    // A key that does not load faults the task and makes no pool.
    auto missing = pools->CreatePool("Missing", 3);
    engine.Step();
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_EQ(pools->LoadedTemplate("Missing"), nullptr);
}

TEST_F(ObjectPoolTest, APoolSurvivesItsScenesUnloadOnlyUnderAPersistentRoot) {
    LoadScene("Level");
    // Made in the level scene and then marked persistent, so it stays when that scene is unloaded.
    GameObject* keeper = GameObject::Create("objectPoolContainer");
    Object::DontDestroyOnLoad(keeper);
    GameObject* persistentHolder = GameObject::Create("Hud");
    Object::DontDestroyOnLoad(persistentHolder);

    // Under the default root in the level scene, a copy parented on a persistent object.
    auto cell = pools->Spawn("Cell", persistentHolder->GetTransform());
    GameObject* hint = GameObject::CreateTemplate("Hint");
    // This pool is made under the persistent keeper with two copies. The spawn below takes one of
    // them, leaving one pooled and one out.
    ASSERT_NE(pools->CreatePool(hint, 2, keeper->GetTransform()), nullptr);
    GameObject* hintCopy = pools->Spawn(hint, persistentHolder->GetTransform());
    engine.Step();
    ASSERT_TRUE(cell.IsSucceeded());
    Ref<GameObject> cellCopy = cell.Result();
    // The copy has to hang outside the level scene here. Its end below is then due to its pool and
    // not to the unloading of its parent.
    ASSERT_EQ(ParentName(cellCopy.Get()), "Hud");
    auto cellHandle = gameAssets.LoadAssetAsync<GameObject>("Cell");
    // Held as a Ref because the root is expected to be gone after the scene change.
    Ref<GameObject> defaultRoot = pools->DefaultRoot();
    ASSERT_TRUE(defaultRoot);

    LoadScene("Home");
    // One more frame lets the destruction of the copies that follows from the lost root take
    // effect.
    engine.Step();
    // The default root went with its scene, and with it the pool and every copy it handed out.
    EXPECT_FALSE(defaultRoot);
    EXPECT_FALSE(cellCopy);
    EXPECT_FALSE(cellHandle.IsValid());
    // The key was released together with its pool, so a later spawn by key would load it again.
    EXPECT_EQ(pools->LoadedTemplate("Cell"), nullptr);
    // The pool under the persistent root lives on, with its copies.
    EXPECT_EQ(pools->CountPooled(hint), 1);
    EXPECT_EQ(pools->CountSpawned(hint), 1);
    // Works as before the scene change: the copy returns to its pool and makes two.
    pools->Recycle(hintCopy);
    EXPECT_EQ(pools->CountPooled(hint), 2);

    // The next pool without a root gets a new default root in the scene now active.
    GameObject* next = pools->Spawn(bullet);
    // Two steps up, from the copy to its pool object and then to the root that the new pool had to
    // create.
    Transform* root = next->GetTransform()->Parent()->Parent();
    EXPECT_EQ(root->Name(), "ObjectPoolManager");
    EXPECT_EQ(root->GetGameObject()->GetScene().Name(), "Home");
}

TEST_F(ObjectPoolTest, DestroyPoolAndDelayedRecycle) {
    GameObject* copy = pools->Spawn(bullet);
    GameObject* runner = GameObject::Create("Runner");
    auto* host = runner->AddComponent<Marker>();
    // Recycle with a delay only returns a routine; it runs because an active component starts it.
    host->StartRoutine(pools->Recycle(copy, 0.5f));
    // Twenty steps stay short of the half second, so the copy is still out. The fifteen after them
    // pass it.
    engine.Step(20);
    EXPECT_EQ(pools->CountSpawned(bullet), 1);
    engine.Step(15);
    EXPECT_EQ(pools->CountSpawned(bullet), 0);
    EXPECT_FALSE(copy->ActiveSelf());

    Ref<GameObject> spawned = pools->Spawn(bullet);
    // Unlike a recycle, this destroys the copies still in use along with the pool.
    pools->DestroyPool(bullet);
    engine.Step();
    EXPECT_FALSE(spawned);
    // The template no longer has a pool and counts as 0, and the spawn below starts over with a
    // new one.
    EXPECT_EQ(pools->CountPooled(bullet), 0);
    EXPECT_NE(pools->Spawn(bullet), nullptr);  // a new pool
}

TEST_F(ObjectPoolTest, StartupPoolsAreCreatedOnceInTheirMode) {
    GameObject* holder = GameObject::Create("Pools");
    // The object is switched off before the component is added, so that the component does not
    // start until its mode and list are set.
    holder->SetActive(false);
    auto* manual = holder->AddComponent<StartupPool>();
    manual->SetStartupPoolMode(StartupPoolMode::CallManually);
    manual->SetStartupPools({{3, bullet}});
    holder->SetActive(true);
    // In the manual mode neither activation nor passing frames create the pools.
    engine.Step(2);
    EXPECT_EQ(pools->CountPooled(bullet), 0);
    manual->CreateStartupPools();
    EXPECT_EQ(pools->CountPooled(bullet), 3);
    pools->CleanUpAll(bullet);
    // The pools are made once for each component, even when they have been emptied since, so the
    // second call leaves the count at 0.
    manual->CreateStartupPools();
    EXPECT_EQ(pools->CountPooled(bullet), 0);

    GameObject* hint = GameObject::CreateTemplate("Hint");
    GameObject* other = GameObject::Create("MorePools");
    other->SetActive(false);
    auto* onCreate = other->AddComponent<StartupPool>();
    // No mode is set here, so the component keeps its default one.
    onCreate->SetStartupPools({{2, hint}});
    other->SetActive(true);
    // The pool is there as soon as activation returns, without a step, so code running later in
    // the same frame can count on its two copies.
    EXPECT_EQ(pools->CountPooled(hint), 2);
    EXPECT_TRUE(onCreate->StartupPoolsCreated());
}

}  // namespace
}  // namespace ObjectPoolTest
