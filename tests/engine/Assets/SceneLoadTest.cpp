// Scenes by key: named after the key, with or without activation, unloaded by handle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace SceneLoadTest {
namespace {

using namespace Engine;
using namespace Engine::Assets;

class SceneByKey : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder creates a single root object, which the RootCount check in the first test
        // counts.
        SceneManager::RegisterScene("MainSceneBuilder", [](Scene) { GameObject::Create("Board"); });
        SceneManager::RegisterScene("Loading", [](Scene) {});
        // The key and the registered builder may differ; the loaded scene takes the key as its
        // name. With one argument, as below, the key is also the builder's name.
        AssetCatalog::AddScene("1.MainScene", "MainSceneBuilder");
        AssetCatalog::AddScene("Loading");
    }

    Testing::HeadlessEngine engine;
};

TEST_F(SceneByKey, ALoadedSceneCarriesItsKeyAsName) {
    auto handle = AssetSystem::LoadSceneAsync("1.MainScene");
    // Loading needs a frame even though the builder is plain code, so the handle is still pending
    // here.
    EXPECT_FALSE(handle.IsDone());
    engine.Step();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    Scene scene = handle.Result().GetScene();
    EXPECT_EQ(scene.Name(), "1.MainScene");
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    EXPECT_TRUE(handle.Result().IsActivated());
    EXPECT_EQ(scene.RootCount(), 1);
}

// The instance is taken by value so that the coroutine keeps its own copy while suspended. The
// trace is a plain pointer and must outlive the task.
Async::Task<> Activate(SceneInstance instance, std::vector<std::string>* trace) {
    co_await instance.ActivateAsync();
    trace->push_back("activated " + instance.GetScene().Name());
}

TEST_F(SceneByKey, WithoutActivationTheHandleCompletesWhenBuiltAndTheInstanceActivatesIt) {
    // A scene is loaded and active first, so that the next load has something to replace.
    auto loading = AssetSystem::LoadSceneAsync("Loading");
    engine.Step();
    // The last argument holds back activation. The handle completes once the scene is built, but
    // Loading stays active until ActivateAsync has run.
    auto main = AssetSystem::LoadSceneAsync("1.MainScene", LoadSceneMode::Single, false);
    engine.Step();
    ASSERT_TRUE(main.IsDone());
    SceneInstance instance = main.Result();
    EXPECT_FALSE(instance.GetScene().IsLoaded());
    EXPECT_FALSE(instance.IsActivated());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Loading");

    std::vector<std::string> trace;
    // The task is kept in a variable while it waits. Activation takes effect in the next frame, so
    // the trace is still empty after the call.
    auto activation = Activate(instance, &trace);
    EXPECT_TRUE(trace.empty());
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"activated 1.MainScene"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "1.MainScene");
    EXPECT_FALSE(loading.Result().GetScene().IsLoaded());  // single mode replaced it
}

TEST_F(SceneByKey, UnloadByHandleReleasesTheLoad) {
    auto first = AssetSystem::LoadSceneAsync("Loading");
    // Additive mode keeps Loading in place, so a scene remains when this one is unloaded.
    auto main = AssetSystem::LoadSceneAsync("1.MainScene", LoadSceneMode::Additive);
    engine.Step();
    ASSERT_TRUE(main.IsDone());
    // Copied out now, because main turns invalid with the unload and its result can no longer be
    // asked for the scene.
    Scene scene = main.Result().GetScene();

    auto unload = AssetSystem::UnloadSceneAsync(main);
    EXPECT_FALSE(unload.IsDone());
    engine.Step();
    ASSERT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(scene.IsLoaded());
    EXPECT_FALSE(main.IsValid());
    EXPECT_TRUE(first.Result().GetScene().IsLoaded());

    // A builder that is not registered fails the load.
    AssetCatalog::AddScene("2.Missing");
    // The entry names no builder of its own, so "2.Missing" is looked up as the builder and not
    // found. The error shows in the handle, not as an exception.
    auto missing = AssetSystem::LoadSceneAsync("2.Missing");
    engine.Step();
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(missing.ErrorMessage(), "The scene '2.Missing' could not be loaded.");
}

}  // namespace
}  // namespace SceneLoadTest
