// The asset library: one shared handle per key, per-scene release lists, scene
// switches, failures that are not kept, releases while loading, forced loads,
// preloads and asset references.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/AssetLibrary/ComponentReference.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/TextAsset.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace GameAssetsTest {
namespace {

using namespace Engine;
using namespace Engine::Assets;
using Tarnwell::Scripts::AssetLibrary::ComponentReference;
using Tarnwell::Scripts::AssetLibrary::GameAssets;
using Tarnwell::Scripts::AssetLibrary::IGameAssets;

// An empty component that only the "Hint" prefab carries, so the tests can ask for an asset by
// component type instead of as a GameObject.
class Marker : public Component {};

class GameAssetsTest : public ::testing::Test {
protected:
    // The builders of the four plain prefabs do nothing, so a loaded object can be told apart only
    // by its name. Keys the tests need to be unknown, such as "Board", "Missing" and "Never", are
    // deliberately absent here; adding one of them would break those tests.
    void SetUp() override {
        for (const char* key : {"Gun", "Icon", "View", "Cell"})
            AssetCatalog::AddPrefab(key, [](GameObject&) {});
        AssetCatalog::AddPrefab("Hint", [](GameObject& root) { root.AddComponent<Marker>(); });
        // The alias makes the prefab reachable by GUID as well as by address. The reference tests
        // load through this GUID and count on both keys ending at the same platform load.
        AssetCatalog::AddAlias("Hint", "0f8fad5bd9cb469fa16570867728950e");
        // Each scene is entered in the scene manager and in the catalog, because the tests open
        // scenes both directly through SceneManager and by key through the library.
        for (const char* scene : {"Loading", "1.MainScene", "Home", "Popup"}) {
            SceneManager::RegisterScene(scene, [](Scene) {});
            AssetCatalog::AddScene(scene);
        }
    }

    IGameAssets& Assets() { return gameAssets; }
    // Returns a copy, and an empty one when the scene has no list. A missing list and an empty
    // list therefore look alike here; tests that need the difference check
    // AssetsAutoUnloadByScene().Empty().
    std::vector<std::string> ListOf(const std::string& scene) const {
        const auto* list = gameAssets.AssetsAutoUnloadByScene().Find(scene);
        return list != nullptr ? *list : std::vector<std::string>{};
    }
    std::vector<std::string> Errors() const { return engine.Console().Messages(ConsoleLevel::Error); }
    std::vector<std::string> Warnings() const { return engine.Console().Messages(ConsoleLevel::Warning); }

    // Declared before gameAssets, so the engine is constructed first and destroyed last, and the
    // library never outlives it.
    Testing::HeadlessEngine engine;
    GameAssets gameAssets;
};

TEST_F(GameAssetsTest, OneSharedHandlePerKeyAndOneReleaseListPerScene) {
    auto sceneA = Assets().LoadSceneAsync("Loading");
    engine.Step();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Loading");

    // Two requests before the load finishes share one handle and one reference;
    // only the first request's target scene counts.
    auto first = Assets().LoadAssetAsync<GameObject>("Gun", true, "Loading");
    auto second = Assets().LoadAssetAsync<GameObject>("Gun", true, "Home");
    EXPECT_EQ(first, second);
    // The second request gets the stored handle without adding a reference. One release therefore
    // frees the asset, however many callers asked for it.
    EXPECT_EQ(first.ReferenceCount(), 1);
    EXPECT_TRUE(Assets().GetLoadingAssets().ContainsKey("Gun"));

    // An empty target scene means the scene active when the load finishes.
    auto icon = Assets().LoadAssetAsync<GameObject>("Icon");
    // The active scene changes after "Icon" was requested from "Loading" but before the step that
    // finishes the load, so its key must land in the list of "Other".
    SceneManager::SetActiveScene(SceneManager::CreateScene("Other"));
    engine.Step();
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result()->Name(), "Gun");
    EXPECT_TRUE(Assets().GetLoadingAssets().Empty());
    // The scene's own key comes first because its load finished a step earlier. "Gun" follows, and
    // the second request's "Home" left no entry anywhere.
    EXPECT_EQ(ListOf("Loading"), (std::vector<std::string>{"Loading", "Gun"}));
    EXPECT_EQ(ListOf("Other"), (std::vector<std::string>{"Icon"}));
    // A finished load is shared in the same way as a running one: same handle, count still 1.
    EXPECT_EQ(Assets().LoadAssetAsync<GameObject>("Gun"), first);
    EXPECT_EQ(first.ReferenceCount(), 1);

    // The list of "Other" holds "Icon" alone, so "Gun", listed under "Loading", must survive this
    // call.
    Assets().UnloadUnusedAssets("Other");
    EXPECT_FALSE(icon.IsValid());
    EXPECT_TRUE(first.IsValid());
    // Releasing the scene's list unloads the scene itself, as its key stands in it.
    Assets().UnloadUnusedAssets("Loading");
    EXPECT_FALSE(first.IsValid());
    // The asset handle is invalid as soon as the list is released, but the scene is checked only
    // after a step, since unloading it is asynchronous.
    engine.Step();
    EXPECT_FALSE(sceneA.Result().GetScene().IsLoaded());
    EXPECT_TRUE(gameAssets.AssetsAutoUnloadByScene().Empty());

    // Released and loaded again under the same scene: two entries, one release,
    // one warning for the second.
    Assets().LoadAssetAsync<GameObject>("Gun", true, "Home");
    engine.Step();
    // An explicit release drops the handle but leaves the key in the list of "Home", so the load
    // after it appends the key a second time.
    Assets().ReleaseAsset("Gun");
    auto again = Assets().LoadAssetAsync<GameObject>("Gun", true, "Home");
    engine.Step();
    EXPECT_EQ(ListOf("Home"), (std::vector<std::string>{"Gun", "Gun"}));
    // The comparison below expects exactly one warning, so earlier messages have to go first.
    engine.Console().Clear();
    Assets().UnloadUnusedAssets("Home");
    EXPECT_FALSE(again.IsValid());
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{
                  "[GameAssets] Cannot ReleaseAsset RuntimeKey 'Gun': It is not loading or loaded."}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GameAssetsTest, LeavingASceneReleasesItsHandlesButTheLoadingScreensSwitchReleasesNone) {
    // The engine opens the loading scene; the loading screen loads its view there.
    SceneManager::LoadSceneAsync("Loading");
    engine.Step();
    // No target scene is given, so the view is listed under "Loading", the scene active when its
    // load finishes.
    auto splash = Assets().LoadAssetAsync<GameObject>("Icon");
    engine.Step();

    // The loading screen's own switch to the main scene goes straight to the library.
    auto main = Assets().LoadSceneAsync("1.MainScene", LoadSceneMode::Single, false);
    engine.Step();
    ASSERT_TRUE(main.IsDone());
    main.Result().ActivateAsync().Forget();
    engine.Step();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "1.MainScene");
    // Replacing a scene does not release its list. Only UnloadUnusedAssets does that, and nobody
    // calls it for "Loading", so the handle stays valid to the end of the test.
    EXPECT_TRUE(splash.IsValid());

    // In the main scene: a view template (released with the scene) and a pooled template (kept).
    auto view = Assets().LoadAssetAsync<GameObject>("View");
    // Passing false keeps the key out of the release lists, so leaving the scene cannot drop it.
    auto cell = Assets().LoadAssetAsync<GameObject>("Cell", false);
    engine.Step();
    ASSERT_TRUE(view.IsDone() && cell.IsDone());

    // The scene director leaves the main scene: after the single load, the old list goes.
    auto home = Assets().LoadSceneAsync("Home");
    engine.Step();
    ASSERT_TRUE(home.IsDone());
    engine.Console().Clear();
    // By now the list holds the scene's own key and "View", while the single load has already
    // replaced the scene itself. Releasing the list must cope with that without logging an error
    // or a warning.
    Assets().UnloadUnusedAssets("1.MainScene");
    engine.Step();
    EXPECT_FALSE(view.IsValid());
    EXPECT_TRUE(cell.IsValid());
    EXPECT_TRUE(splash.IsValid());
    EXPECT_FALSE(main.IsValid());  // the replaced scene's handle is released, not unloaded again
    EXPECT_FALSE(gameAssets.LoadedScenes().ContainsKey("1.MainScene"));
    EXPECT_TRUE(gameAssets.LoadedScenes().ContainsKey("Home"));
    // The streamed part is evaluated only when the expectation fails, that is when there is an
    // error, so front() is never called on an empty vector.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GameAssetsTest, AnAdditiveSceneUnloadsWithItsListAndUnknownKeysOnlyWarn) {
    Assets().LoadSceneAsync("Home");
    auto popup = Assets().LoadSceneAsync("Popup", LoadSceneMode::Additive);
    engine.Step();
    ASSERT_TRUE(popup.Result().GetScene().IsLoaded());
    // Unloading by key does two things: it closes the scene and gives up the library's handle, so
    // the caller's copy turns invalid too.
    auto unload = Assets().UnloadSceneAsync("Popup");
    engine.Step();
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(popup.Result().GetScene().IsLoaded());
    EXPECT_FALSE(popup.IsValid());

    engine.Console().Clear();
    // An empty scene name and a scene without a list are silent no-ops, unlike the unknown keys
    // below, which warn.
    Assets().UnloadUnusedAssets("");
    Assets().UnloadUnusedAssets("Nowhere");
    EXPECT_TRUE(engine.Console().Records().empty());

    Assets().ReleaseAsset("Never");
    // An unknown scene key yields an invalid handle instead of an exception, with the same warning
    // text as ReleaseAsset. That is why the warning is expected twice.
    EXPECT_FALSE(Assets().UnloadSceneAsync("Never").IsValid());
    const std::string warning =
        "[GameAssets] Cannot ReleaseAsset RuntimeKey 'Never': It is not loading or loaded.";
    EXPECT_EQ(Warnings(), (std::vector<std::string>{warning, warning}));
}

TEST_F(GameAssetsTest, AFailedLoadIsNotKeptSoTheNextRequestLoadsAgain) {
    auto failed = Assets().LoadAssetAsync<GameObject>("Board");
    // While the load is pending nobody knows that it will fail, so a second request still shares
    // its handle.
    auto shared = Assets().LoadAssetAsync<GameObject>("Board");
    EXPECT_EQ(failed, shared);
    engine.Step();
    ASSERT_EQ(failed.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(failed.ErrorMessage(), "Board is not valid for 'GameObject'.");
    EXPECT_TRUE(Assets().GetLoadingAssets().Empty());
    EXPECT_FALSE(gameAssets.LoadedAssets().ContainsKey("Board"));
    // The request asked for automatic release by default, but a key enters a scene's list only
    // when its load succeeds.
    EXPECT_TRUE(gameAssets.AssetsAutoUnloadByScene().Empty());

    AssetCatalog::AddPrefab("Board", [](GameObject&) {});
    auto retried = Assets().LoadAssetAsync<GameObject>("Board");
    // The failed handle must not be served again. With the prefab now in the catalog, the new
    // request starts a load of its own and succeeds.
    EXPECT_FALSE(retried == failed);
    engine.Step();
    ASSERT_EQ(retried.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(retried.Result()->Name(), "Board");
}

TEST_F(GameAssetsTest, AKeyReleasedWhileLoadingIsNotPutBackWhenItsLoadFinishes) {
    // Someone else holds the same platform load, so it still finishes after the release.
    auto outsider = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    auto mine = Assets().LoadAssetAsync<GameObject>("Gun");
    // One reference belongs to the outsider and one to the library. ReleaseAsset may give back
    // only the second.
    EXPECT_EQ(mine.ReferenceCount(), 2);
    Assets().ReleaseAsset("Gun");
    EXPECT_EQ(outsider.ReferenceCount(), 1);
    EXPECT_TRUE(Assets().GetLoadingAssets().Empty());

    engine.Step();
    ASSERT_TRUE(outsider.IsDone());
    // The load completes because the outsider keeps it alive. The completion has to notice that
    // the key was released meanwhile, or it would store a handle for which the library holds no
    // reference.
    EXPECT_FALSE(gameAssets.LoadedAssets().ContainsKey("Gun"));
    EXPECT_TRUE(gameAssets.AssetsAutoUnloadByScene().Empty());
    // A later release cannot take the outsider's reference away.
    Assets().ReleaseAsset("Gun");
    EXPECT_EQ(outsider.ReferenceCount(), 1);

    // Loaded anew while the released load is still running: the new request is the library's.
    auto pending = AssetSystem::LoadAssetAsync<GameObject>("Icon");
    // This first request is released before it finishes, and the next one differs in its release
    // setting and target scene. Only the later request may decide where the key is listed.
    Assets().LoadAssetAsync<GameObject>("Icon", false);
    Assets().ReleaseAsset("Icon");
    auto renewed = Assets().LoadAssetAsync<GameObject>("Icon", true, "Home");
    engine.Step();
    // The count is made of the pending outsider and the renewed request; the released request has
    // already given its reference back. A single "Icon" entry below shows that the load was
    // recorded once.
    EXPECT_EQ(renewed.ReferenceCount(), 2);
    EXPECT_EQ(ListOf("Home"), (std::vector<std::string>{"Icon"}));
    Assets().UnloadUnusedAssets("Home");
    EXPECT_EQ(pending.ReferenceCount(), 1);
}

TEST_F(GameAssetsTest, ForcedLoadsPreloadsAndReferences) {
    // A forced load returns its asset without an engine step, and stores it in the same table as
    // the asynchronous loads.
    GameObject* gun = Assets().ForceLoadAsset<GameObject>("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gameAssets.LoadedAssets().ContainsKey("Gun"));
    EXPECT_EQ(Assets().ForceLoadAsset<GameObject>("Gun"), gun);
    // Asking for a component type gives the component on the prefab's root. The entry made here
    // also answers the GameObject request below, whose result is there without a step.
    Marker* marker = Assets().ForceLoadAsset<Marker>("Hint");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(Assets().LoadAssetAsync<GameObject>("Hint").Result(), marker->GetGameObject());
    EXPECT_EQ(Assets().ForceLoadAsset<GameObject>("Missing"), nullptr);

    // One handle comes back for each key, in the order of the keys.
    auto handles = Assets().PreloadAsync<GameObject>("", {"Cell", "View", "Icon"});
    ASSERT_EQ(handles.size(), 3u);
    engine.Step();
    EXPECT_EQ(handles[0].Result()->Name(), "Cell");
    EXPECT_EQ(handles[1].Result()->Name(), "View");
    EXPECT_EQ(handles[2].Result()->Name(), "Icon");
    // Caught by hand instead of with EXPECT_THROW, so that the message can be checked too.
    // ADD_FAILURE covers the case that nothing is thrown.
    try {
        Assets().PreloadAsync<GameObject>("", {});
        ADD_FAILURE() << "an empty key list was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "keys");
    }

    AssetReference valid("0f8fad5bd9cb469fa16570867728950e");
    auto byReference = Assets().LoadAssetAsync<Marker>(valid);
    engine.Step();
    EXPECT_NE(byReference.Result(), nullptr);
    EXPECT_EQ(byReference.ReferenceCount(), 2);  // the GUID and the address share one platform load
    Assets().ReleaseAsset(valid);
    EXPECT_EQ(byReference.ReferenceCount(), 1);
    // The entry under the reference's key is separate from the one under "Hint", so releasing the
    // reference leaves the forced load's handle and its one reference in place.
    EXPECT_FALSE(gameAssets.LoadedAssets().ContainsKey(valid.RuntimeKey()));
    // No asset is registered under this key. A reference that cannot be resolved throws, whereas
    // an unknown string key passed to ReleaseAsset only warns.
    AssetReference unknown("5d1b");
    EXPECT_THROW(Assets().LoadAssetAsync<GameObject>(unknown), InvalidKeyException);
    EXPECT_THROW(Assets().ReleaseAsset(unknown), InvalidKeyException);
}

// A coroutine, so that the test awaits the instantiation as game code can. It keeps only a
// reference to the library, which must live until the task is done.
Async::Task<GameObject*> Instantiate(IGameAssets& assets) {
    co_return co_await assets.InstantiateAsync("Hint", Vector3(1, 2, 0), Quaternion::Identity());
}

TEST_F(GameAssetsTest, InstancesByKeyAndComponentReferences) {
    auto instantiation = Instantiate(Assets());
    engine.Step();
    GameObject* instance = instantiation.Result();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetTransform()->Position(), Vector3(1, 2, 0));
    // Instances are not shared by key, so they stay out of the table of loaded assets.
    EXPECT_TRUE(gameAssets.LoadedAssets().Empty());
    // The result tells whether the object was one of the library's instances: true for the prefab
    // instance, false for the plain object created beside it.
    EXPECT_TRUE(Assets().DestroySceneObject(instance));
    EXPECT_FALSE(Assets().DestroySceneObject(GameObject::Create("Plain")));

    ComponentReference<Marker> hint("0f8fad5bd9cb469fa16570867728950e");
    auto handle = hint.InstantiateAsync(Vector3(3, 0, 0), Quaternion::Identity());
    engine.Step();
    // Held as a Ref because it is tested again after the instance is destroyed; a raw pointer
    // would dangle there, while the Ref turns false.
    Ref<Marker> marker = handle.Result();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetTransform()->Position(), Vector3(3, 0, 0));
    hint.ReleaseInstance(handle);
    engine.Step();
    EXPECT_FALSE(marker);
    EXPECT_FALSE(handle.IsValid());
}

}  // namespace
}  // namespace GameAssetsTest
