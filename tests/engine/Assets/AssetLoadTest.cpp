// Loads by key through the catalog: sharing, reference counts, completion on a
// later frame, callbacks, the synchronous wait, failures and refused keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Assets/TextAsset.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/WavCodec.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Scene/GameObject.hpp"
#include "tests/engine/Assets/AssetTestSupport.hpp"

namespace AssetLoadTest {
namespace {

using namespace Engine;
using namespace Engine::Assets;
using AssetTests::Message;

// Fixture that registers the prefab "Gun" before each test. Its builder adds a "Muzzle" child and
// raises the builds counter, so a test can tell whether a load really built a template or shared
// one.
class AssetLoad : public ::testing::Test, protected AssetTests::AssetFixture {
protected:
    void SetUp() override {
        AssetCatalog::AddPrefab("Gun", [this](GameObject& root) {
            ++builds;
            GameObject::Create("Muzzle", root.GetTransform());
        });
    }

    // Number of times the "Gun" builder has run in the current test; googletest makes a new
    // fixture object for each test, so it starts at 0.
    int builds = 0;
};

// Each load of a key adds one reference to the same operation and each Release takes one away. The
// template lives until the count reaches 0, whichever handle is released last.
TEST_F(AssetLoad, SharesOneOperationPerKeyCountsReferencesAndUnloadsAtZero) {
    auto first = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    auto second = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.ReferenceCount(), 2);
    // Nothing is loaded inside the call: completion comes on a later frame.
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(first.Status(), AsyncOperationStatus::None);

    engine.Step();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    // Held through a Ref, not a raw pointer, so that it can still be tested after the template is
    // destroyed.
    Ref<GameObject> gun = first.Result();
    ASSERT_TRUE(gun);
    EXPECT_TRUE(gun->IsTemplate());
    EXPECT_EQ(builds, 1);
    // A done key answers at once, with the same template.
    auto third = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    EXPECT_TRUE(third.IsDone());
    EXPECT_EQ(third.Result(), gun.Get());
    EXPECT_EQ(first.ReferenceCount(), 3);

    AssetSystem::Release(first);
    AssetSystem::Release(second);
    EXPECT_TRUE(third.IsValid());
    // The third release brings the count from 1 to 0. That invalidates the other handles of this
    // operation too: first then gives a null result, and releasing it once more throws.
    AssetSystem::Release(third);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_THROW(AssetSystem::Release(first), InvalidOperationException);
    engine.Step();  // the template goes in the destruction phase
    EXPECT_FALSE(gun);

    // Loading again after the release builds a new template.
    auto again = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    EXPECT_NE(again, first);
    EXPECT_EQ(again.ReferenceCount(), 1);
    again.WaitForCompletion();
    EXPECT_EQ(builds, 2);
}

TEST_F(AssetLoad, UnknownKeyOrWrongTypeFailsWithTheInvalidKeyError) {
    struct Case {
        // The handle type without an asset type lets prefab, text and scene loads share one table.
        AsyncOperationHandle<> Handle;
        std::string Message;
    };
    // Three ways to miss: a key that is not registered, a registered key asked for as another
    // type, and a prefab key loaded as a scene. None throws at the call. The error arrives on the
    // next frame through the handle, and the "Gun" builder must not run for the mismatched types.
    std::vector<Case> cases = {
        {AssetSystem::LoadAssetAsync<GameObject>("Cannon"), "Cannon is not valid for 'GameObject'."},
        {AssetSystem::LoadAssetAsync<TextAsset>("Gun"), "Gun is not valid for 'TextAsset'."},
        {AssetSystem::LoadSceneAsync("Gun"), "Gun is not valid for 'SceneInstance'."},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.Handle.IsDone());
    engine.Step();
    for (const auto& c : cases) {
        ASSERT_TRUE(c.Handle.IsDone());
        EXPECT_EQ(c.Handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_FALSE(c.Handle.Result().HasValue());
        try {
            // Rethrowing is how the type of a stored exception is checked; the catch-all turns any
            // other type into a failure that names the case.
            std::rethrow_exception(c.Handle.Error());
        } catch (const InvalidKeyException& error) {
            EXPECT_EQ(std::string(error.what()), c.Message);
        } catch (...) {
            ADD_FAILURE() << "not the invalid-key error for " << c.Message;
        }
        EXPECT_TRUE(engine.Console().Contains(c.Message));
    }
    EXPECT_EQ(builds, 0);
}

TEST_F(AssetLoad, CallbacksRunOnceInOrderAlsoWhenAddedAfterCompletion) {
    std::vector<std::string> calls;
    auto handle = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    // Callbacks run in the order they were added. One added from inside a callback joins the end
    // of the queue, after "second", instead of running nested in the middle of "first".
    handle.OnCompleted([&](AsyncOperationHandle<GameObject> done) {
        calls.push_back("first");
        EXPECT_TRUE(done.IsDone());
        // Added while the callbacks run: it runs after those already there.
        done.OnCompleted([&](AsyncOperationHandle<GameObject>) { calls.push_back("added inside"); });
    });
    handle.OnCompleted([&](AsyncOperationHandle<GameObject>) { calls.push_back("second"); });
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added inside"}));

    handle.OnCompleted([&](AsyncOperationHandle<GameObject>) { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");  // at once, on a done handle
    engine.Step(3);
    EXPECT_EQ(calls.size(), 4u);  // nothing runs twice
}

TEST_F(AssetLoad, WaitForCompletionFinishesAtOnceAndReturnsInsideACallback) {
    AssetCatalog::AddPrefab("Bullet", [](GameObject&) {});
    auto gun = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    auto bullet = AssetSystem::LoadAssetAsync<GameObject>("Bullet");
    std::vector<std::string> calls;
    bullet.OnCompleted([&](AsyncOperationHandle<GameObject>) { calls.push_back("bullet done"); });
    // Waiting on gun runs this callback while both waits are nested in it. The bullet wait
    // completes that load and its callback before it returns, so "bullet done" is recorded ahead
    // of "gun done".
    gun.OnCompleted([&](AsyncOperationHandle<GameObject> done) {
        // A wait on the handle being completed returns; a wait on another
        // pending load finishes it here, running its callbacks.
        EXPECT_NE(done.WaitForCompletion(), nullptr);
        EXPECT_NE(bullet.WaitForCompletion(), nullptr);
        calls.push_back("gun done");
    });

    GameObject* gunTemplate = gun.WaitForCompletion();
    ASSERT_NE(gunTemplate, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"bullet done", "gun done"}));
    EXPECT_EQ(gun.WaitForCompletion(), gunTemplate);  // done: at once
    // A further frame must not complete either load a second time, and no operation may be left
    // pending.
    engine.Step();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(AssetSystem::PendingCount(), 0u);
}

// Awaits a load and records its outcome. The handle is taken by value because a coroutine keeps
// its own copy of such a parameter while suspended, and one caller passes a temporary. The trace
// is only pointed to, so it must outlive the task. Only the invalid-key error is caught; another
// exception would leave the body.
Async::Task<> AwaitGun(AsyncOperationHandle<GameObject> handle, std::vector<std::string>* trace) {
    try {
        GameObject* gun = co_await handle;
        trace->push_back(gun ? "got " + gun->Name() : "null");
    } catch (const InvalidKeyException& error) {
        trace->push_back(error.what());
    }
}

TEST_F(AssetLoad, AwaitingResumesOnCompletionInlineWhenDoneAndThrowsOnFailure) {
    std::vector<std::string> trace;
    auto gun = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    auto waiting = AwaitGun(gun, &trace);
    auto failing = AwaitGun(AssetSystem::LoadAssetAsync<GameObject>("Cannon"), &trace);
    EXPECT_TRUE(trace.empty());
    // One frame completes both loads and resumes both waiting coroutines, in the order the loads
    // were made.
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"got Gun", "Cannon is not valid for 'GameObject'."}));
    EXPECT_TRUE(waiting.IsSucceeded());
    // The failed load still ends in a succeeded task, since AwaitGun catches the exception that
    // co_await throws.
    EXPECT_TRUE(failing.IsSucceeded());

    auto inline_ = AwaitGun(gun, &trace);  // done: goes on inside the call
    EXPECT_TRUE(inline_.IsSucceeded());
    EXPECT_EQ(trace.back(), "got Gun");
}

TEST_F(AssetLoad, ReleaseWhileLoadingNeverCompletesAndTheNextLoadStartsAfresh) {
    bool called = false;
    auto handle = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    handle.OnCompleted([&](AsyncOperationHandle<GameObject>) { called = true; });
    std::vector<std::string> trace;
    auto waiting = AwaitGun(handle, &trace);
    // This handle holds the only reference, so one release drops the load before any frame has
    // run. The callback is never called, the builder does not run, and the waiting coroutine is
    // cancelled without reaching either of its push_back lines, which leaves the trace empty.
    AssetSystem::Release(handle);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(waiting.IsCanceled());  // the awaiter ends quietly

    engine.Step(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(trace.empty());

    // The new load must not inherit anything from the dropped one: it has its own handle, builds
    // once, and does not run the old callback.
    auto fresh = AssetSystem::LoadAssetAsync<GameObject>("Gun");
    EXPECT_NE(fresh, handle);
    engine.Step();
    EXPECT_TRUE(fresh.IsDone());
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(called);
}

TEST_F(AssetLoad, AFailedLoadIsNotKeptAndALaterLoadRetries) {
    bool fileThere = false;
    // The loader reads the flag each time it runs, so the same catalog entry fails first and
    // succeeds later. An exception thrown here does not reach the caller of the load; it becomes a
    // Failed status with its text as the error message.
    AssetCatalog::Add<TextAsset>("Notes", [&fileThere]() -> std::shared_ptr<TextAsset> {
        if (!fileThere) throw IOException("Notes.txt is missing");
        return std::make_shared<TextAsset>("Notes", "hello");
    });
    auto failed = AssetSystem::LoadAssetAsync<TextAsset>("Notes");
    engine.Step();
    ASSERT_EQ(failed.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(failed.ErrorMessage(), "Notes.txt is missing");
    EXPECT_TRUE(failed.IsValid());  // held until released

    fileThere = true;
    // The failed handle is still held at this point, yet the key is not tied to it: a successful
    // operation would be shared, while a failed one is replaced by a new attempt.
    auto retried = AssetSystem::LoadAssetAsync<TextAsset>("Notes");
    EXPECT_NE(retried, failed);
    ASSERT_NE(retried.WaitForCompletion(), nullptr);
    EXPECT_EQ(retried.Result()->Text(), "hello");
}

TEST_F(AssetLoad, FileAssetsLoadFromTheAssetsFolderAndKeysThatAreNotFileNamesAreRefused) {
    Write("Levels/Level_1.json", R"({"moves": 12})");
    Write("Tables/Items.csv", "Id,Name\n1,Coin\n");
    // The folder and the extension come from the registration, so the load key is the bare name:
    // "Level_1" in "Levels" reads Levels/Level_1.json.
    AssetCatalog::AddJsonAsset("Level_1", "Levels", {"levels"});
    AssetCatalog::AddTextAsset("Items", "Tables");
    // 4000 samples in one channel at 8000 per second last 0.5 s, the length expected of the loaded
    // clip.
    Audio::PcmData pcm{8000, 1, std::vector<std::int16_t>(4000, 0)};
    const auto wav = Audio::WavCodec::Encode(pcm);
    Storage::Files::CreateDirectories(folder.Path() / "Sounds");
    Storage::Files::WriteAllBytes(folder.Path() / "Sounds" / "Click.wav", wav);
    AssetCatalog::AddAudioClip("Click", "Sounds");

    auto level = AssetSystem::LoadAssetAsync<nlohmann::ordered_json>("Level_1");
    auto items = AssetSystem::LoadAssetAsync<TextAsset>("Items");
    auto click = AssetSystem::LoadAssetAsync<Audio::AudioClip>("Click");
    engine.Step();
    ASSERT_NE(click.Result(), nullptr);
    EXPECT_EQ(click.Result()->Name(), "Click");
    EXPECT_FLOAT_EQ(click.Result()->Length(), 0.5f);
    ASSERT_NE(level.Result(), nullptr);
    EXPECT_EQ((*level.Result())["moves"], 12);
    ASSERT_NE(items.Result(), nullptr);
    EXPECT_EQ(items.Result()->Name(), "Items");
    EXPECT_EQ(items.Result()->Text(), "Id,Name\n1,Coin\n");

    // A key that is not a plain file name never becomes a path.
    for (const char* key : {"../Resources/GameConfigs/OrrinConfig", "a/b", "..", "/etc/passwd", "C:secret"}) {
        EXPECT_THROW(AssetCatalog::AddJsonAsset(key, "Levels"), ArgumentException) << key;
        EXPECT_THROW(AssetCatalog::AddTextAsset(key, "Tables"), ArgumentException) << key;
    }
    EXPECT_THROW(AssetCatalog::AddJsonAsset("Level_2", "../Levels"), ArgumentException);
    EXPECT_THROW(AssetCatalog::AddJsonAsset("Level_2", "/tmp"), ArgumentException);
    try {
        AssetCatalog::AddJsonAsset("../x", "Levels");
        ADD_FAILURE() << "a key with ../ was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("'../x' cannot name a file"), std::string::npos)
            << error.what();
    }
    // Joined to the "Levels" folder, this key would lead to the Level_1.json written above. It
    // must fail as an unknown key all the same, because loads look keys up in the catalog and do
    // not build paths from them.
    auto sneaky = AssetSystem::LoadAssetAsync<nlohmann::ordered_json>("../Levels/Level_1");
    sneaky.WaitForCompletion();
    EXPECT_EQ(sneaky.ErrorMessage(), "../Levels/Level_1 is not valid for 'JsonAsset'.");
}

}  // namespace
}  // namespace AssetLoadTest
