/*
 * Tests the store that keeps one record per class as JSON text under a key made of LD- and the
 * simple class name. Load returns a shared object from the cache, from stored text or freshly
 * initialized; Save and SaveAll write records back and flush the file. The fixture runs this on a
 * real file in a temporary folder, and Reopen drops cache and store to imitate a new run. Other
 * tests use a back end that fails on writing, or the full container with the application's pause
 * signal. Console lines are compared as well, because they report what was loaded, saved or
 * refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/Utilities/ApplicationServices/ApplicationServiceInstaller.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace Game {

using Tarnwell::Scripts::Models::ILocalData;

// Records of the kind the template stores: numbers, texts, lists, maps.
class LevelData : public ILocalData {
public:
    // Tells first-run records from those read out of text, since only the former call Init. Being
    // static, it keeps its count between tests and has to be reset.
    static inline int InitCalls = 0;
    int CurrentLevel = 0;
    std::vector<int> Stars;
    std::string LastMode;
    // The values differ from the member defaults 0 and empty, so a test can see whether Init ran.
    // LastMode is left empty.
    void Init() override {
        ++InitCalls;
        CurrentLevel = 1;
        Stars = {0};
    }
    // Decides which members are stored, under which names and in which order; the tests compare
    // the JSON text exactly, so reordering this list changes their results.
    TAPPEL_FIELDS(LevelData, TAPPEL_FIELD(CurrentLevel), TAPPEL_FIELD(Stars), TAPPEL_FIELD(LastMode))
};

class WalletData : public ILocalData {
public:
    // The 100 coins come from the member itself and not from Init, so an object made directly with
    // make_shared has them too.
    Engine::OrderedMap<std::string, int> Currencies{{"Coin", 100}};
    void Init() override {}
    TAPPEL_FIELDS(WalletData, TAPPEL_FIELD(Currencies))
};

}  // namespace Game

namespace Game {
// A class the registry knows that is no record.
class ScoreBoard {
public:
    int Best = 0;
    // It has fields like the records, so a refusal can only come from its not being an ILocalData.
    TAPPEL_FIELDS(ScoreBoard, TAPPEL_FIELD(Best))
};
}  // namespace Game

namespace Other {
// A second class of the same simple name in another namespace.
class LevelData : public Tarnwell::Scripts::Models::ILocalData {
public:
    // Needs no fields: the tests expect it to be refused before anything is read or written.
    void Init() override {}
};
}  // namespace Other

namespace UserDataStoreTest {
namespace {

namespace Utilities = Tarnwell::Scripts::Utilities;
using Engine::Reflection::TypeIdOf;
using Game::LevelData;
using Game::WalletData;
using Tarnwell::Scripts::Models::SoundSetting;
using Utilities::BaseHandleUserDataServices;
using Utilities::HandleLocalUserDataServices;

// The markup around success lines in the console; error lines are compared without it.
std::string Green(const std::string& text) {
    return "<color=#00FF00>" + text + "</color>";
}

// ScoreBoard is registered without the interface, which is what sets it apart from the two
// records. Other::LevelData is left out here and added only by the test about equal names.
void RegisterRecords(Engine::Reflection::TypeRegistry& registry) {
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);
    Engine::Reflection::ModuleBuilder game(registry, "Game");
    game.Class<LevelData>("LevelData", "Game").Interfaces<Tarnwell::Scripts::Models::ILocalData>();
    game.Class<WalletData>("WalletData", "Game").Interfaces<Tarnwell::Scripts::Models::ILocalData>();
    game.Class<Game::ScoreBoard>("ScoreBoard", "Game");
}

// Does not wait at all: it demands that the task is already finished. Result throws what the task
// failed with, so callers can wrap this in EXPECT_THROW.
template <class T>
T Await(Engine::Async::Task<T> task) {
    EXPECT_TRUE(task.IsCompleted()) << "the local store finishes inside the call";
    return task.Result();
}
// Overload for tasks without a value; Result is called only to let a failure surface.
inline void Await(Engine::Async::Task<> task) {
    EXPECT_TRUE(task.IsCompleted()) << "the local store finishes inside the call";
    task.Result();
}

class UserDataStoreTest : public ::testing::Test {
protected:
    // Member initializers run before this body, so the first service is opened while the registry
    // is still empty. It has to look the records up when it loads them.
    UserDataStoreTest() {
        LevelData::InitCalls = 0;
        RegisterRecords(registry);
    }

    std::filesystem::path File() const { return folder / "settings.sqlite"; }
    // The service gets a reference to the store, not ownership, so the store must outlive it.
    std::unique_ptr<HandleLocalUserDataServices> OpenStore() {
        return std::make_unique<HandleLocalUserDataServices>(log, registry, *store);
    }
    // The file as a fresh run finds it.
    void Reopen() {
        // The service goes first, as it refers to the store destroyed next. Its cache goes with
        // it, so later loads must read the file.
        service.reset();
        store.reset();  // saves what is pending
        store = std::make_unique<Engine::Storage::KeyValueStore>(File());
        service = OpenStore();
    }
    std::vector<std::string> Lines() const { return engine.Console().Messages(); }

    // The order of these members matters: the store's path needs the folder, and the service needs
    // log, registry and store. Destruction runs backwards, so the store closes its file before the
    // folder goes away.
    Engine::Testing::HeadlessEngine engine;
    TestSupport::TempFolder folder;
    Engine::Reflection::TypeRegistry registry;
    Utilities::LogService log;
    std::unique_ptr<Engine::Storage::KeyValueStore> store =
        std::make_unique<Engine::Storage::KeyValueStore>(File());
    std::unique_ptr<HandleLocalUserDataServices> service = OpenStore();
};

TEST_F(UserDataStoreTest, ANeverStoredRecordStartsFreshAndStaysCached) {
    auto level = Await(service->Load<LevelData>());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->CurrentLevel, 1);
    EXPECT_EQ(LevelData::InitCalls, 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{Green("Loaded LD-LevelData")});
    // The cache holds the very object that was returned, so changes made through the pointer are
    // what SaveAll writes later.
    EXPECT_EQ(service->userDataCache.At("LD-LevelData"), level);

    EXPECT_EQ(Await(service->Load<LevelData>()), level);  // no new object, no line
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(BaseHandleUserDataServices::KeyOf(TypeIdOf<LevelData>(), registry), "LD-LevelData");
}

TEST_F(UserDataStoreTest, RecordsRoundTripAsExactJsonText) {
    auto level = Await(service->Load<LevelData>());
    auto sound = Await(service->Load<SoundSetting>());
    level->CurrentLevel = 7;
    level->Stars = {3, 2, 1};
    level->LastMode = "hard \"mode\"";
    sound->MusicValue->SetValue(0.5f);
    sound->MuteSound->SetValue(true);
    engine.Console().Clear();
    // Records are written in the order in which they entered the cache, and the closing line comes
    // after them.
    Await(service->SaveAll());
    EXPECT_EQ(Lines(), (std::vector<std::string>{Green("Saved LD-LevelData"), Green("Saved LD-SoundSetting"),
                                                 Green("Saved all data")}));
    EXPECT_EQ(store->GetString("LD-LevelData"),
              R"({"CurrentLevel":7,"Stars":[3,2,1],"LastMode":"hard \"mode\""})");
    // Reactive values are stored as plain numbers and flags. A whole float keeps its decimal, as
    // in 1.0, while integers have none.
    EXPECT_EQ(
        store->GetString("LD-SoundSetting"),
        R"({"MasterVolume":true,"MuteMusic":false,"MuteSound":true,"MusicValue":0.5,"SoundValue":1.0})");

    Reopen();
    auto again = Await(service->Load<LevelData>());
    auto soundAgain = Await(service->Load<SoundSetting>());
    EXPECT_EQ(again->CurrentLevel, 7);
    EXPECT_EQ(again->Stars, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(again->LastMode, "hard \"mode\"");
    EXPECT_EQ(soundAgain->MusicValue->Value(), 0.5f);
    EXPECT_TRUE(soundAgain->MuteSound->Value());
    // The single call comes from the first load, before the file was opened again.
    EXPECT_EQ(LevelData::InitCalls, 1);  // read from text: no first-run values
}

TEST_F(UserDataStoreTest, ABatchLoadsInTheOrderOfTheTypes) {
    // Text planted straight into the store, so the first load of the wallet has something to
    // decode.
    store->SetString("LD-WalletData", R"({"Currencies":{"Coin":5,"Gem":2}})");
    const auto records = Await(service->Load(
        {TypeIdOf<WalletData>(), TypeIdOf<SoundSetting>(), TypeIdOf<LevelData>(), TypeIdOf<WalletData>()}));
    ASSERT_EQ(records.size(), 4u);
    auto wallet = std::dynamic_pointer_cast<WalletData>(records[0]);
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->Currencies, (Engine::OrderedMap<std::string, int>{{"Coin", 5}, {"Gem", 2}}));
    EXPECT_NE(std::dynamic_pointer_cast<SoundSetting>(records[1]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LevelData>(records[2]), nullptr);
    EXPECT_EQ(records[3], records[0]);  // listed twice: the same object
    // Keys follow the first mention of a type. The wallet is listed twice but cached and logged
    // once.
    EXPECT_EQ(service->userDataCache.Keys(),
              (std::vector<std::string>{"LD-WalletData", "LD-SoundSetting", "LD-LevelData"}));
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{Green("Loaded LD-WalletData"), Green("Loaded LD-SoundSetting"),
                                        Green("Loaded LD-LevelData")}));
}

// A bad text must not stop the game or get lost: the record starts with first-run values, and the
// old text moves to a side key.
TEST_F(UserDataStoreTest, AnUndecodableRecordIsKeptAsideAndStartsFresh) {
    struct Case {
        std::string stored;
        bool keptAside;
    };
    const std::vector<Case> cases{
        {"{\"CurrentLevel\": 4, ", true},        // not JSON
        {"[1, 2]", true},                        // JSON, not this record
        {"{\"CurrentLevel\": \"four\"}", true},  // a member of the wrong kind
        {"null", false},                         // nothing to keep
    };
    // The cases share one file, so the store is emptied first; otherwise the side key of an
    // earlier case would still be taken.
    for (const Case& c : cases) {
        store->DeleteAll();
        store->SetString("LD-LevelData", c.stored);
        // A good record behind the bad one, to show that the batch does not end at the failure.
        store->SetString("LD-WalletData", R"({"Currencies":{"Coin":9}})");
        // Writes the planted texts to the file and reads them through a new service with an empty
        // cache.
        Reopen();
        engine.Console().Clear();
        LevelData::InitCalls = 0;

        const auto records = Await(service->Load({TypeIdOf<LevelData>(), TypeIdOf<WalletData>()}));
        auto level = std::dynamic_pointer_cast<LevelData>(records[0]);
        ASSERT_NE(level, nullptr) << c.stored;
        EXPECT_EQ(level->CurrentLevel, 1) << c.stored;  // first-run values
        EXPECT_EQ(LevelData::InitCalls, 1);
        EXPECT_EQ(std::dynamic_pointer_cast<WalletData>(records[1])->Currencies.At("Coin"),
                  9);  // the batch goes on
        const auto errors = engine.Console().Messages(Engine::ConsoleLevel::Error);
        // The stored null is reported like the others, even though no copy of it is kept.
        ASSERT_EQ(errors.size(), 1u) << c.stored;
        // Searching from position 0 only makes this a test for the beginning of the line; the
        // cause that follows is left open.
        EXPECT_EQ(errors[0].rfind("Failed to load data LD-LevelData: ", 0), 0u) << errors[0];
        EXPECT_EQ(store->GetString("LD-LevelData.corrupt"), c.keptAside ? c.stored : "") << c.stored;

        // Replaces the bad text under the main key, while the side key must survive both the save
        // and the reopening.
        Await(service->SaveAll());  // the next run reads the fresh record
        Reopen();
        EXPECT_EQ(Await(service->Load<LevelData>())->CurrentLevel, 1);
        EXPECT_EQ(store->GetString("LD-LevelData.corrupt"), c.keptAside ? c.stored : "");
    }
}

TEST_F(UserDataStoreTest, ASecondUnreadableTextDoesNotReplaceTheFirstKeptAside) {
    store->SetString("LD-LevelData.corrupt", "first");
    store->SetString("LD-LevelData", "second");
    Reopen();
    Await(service->Load<LevelData>());
    // The first side key is taken by a different text, so the new one moves on to a numbered key;
    // the numbers start at 2.
    EXPECT_EQ(store->GetString("LD-LevelData.corrupt"), "first");
    EXPECT_EQ(store->GetString("LD-LevelData.corrupt.2"), "second");
}

TEST_F(UserDataStoreTest, WhenEverySideKeyHoldsAnotherTextNoneIsWrittenOver) {
    store->SetString("LD-LevelData.corrupt", "old 1");
    // Together with the unnumbered key this fills 100 side keys, each with a text of its own, so
    // no place is left for the new one.
    for (int n = 2; n <= 100; ++n) store->SetString("LD-LevelData.corrupt." + std::to_string(n), "old " + std::to_string(n));
    store->SetString("LD-LevelData", "newest");
    Reopen();
    engine.Console().Clear();
    // Loading still succeeds with a fresh record; only the copy of the old text is given up, and
    // the error says so.
    EXPECT_EQ(Await(service->Load<LevelData>())->CurrentLevel, 1);
    const auto errors = engine.Console().Messages(Engine::ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not be kept"), std::string::npos) << errors[0];
    EXPECT_EQ(store->GetString("LD-LevelData.corrupt"), "old 1");
    for (int n = 2; n <= 100; ++n)
        EXPECT_EQ(store->GetString("LD-LevelData.corrupt." + std::to_string(n)), "old " + std::to_string(n));
    // The search ends at 100 and does not open a further key.
    EXPECT_FALSE(store->HasKey("LD-LevelData.corrupt.101"));
}

TEST_F(UserDataStoreTest, AClassThatIsNoRecordLoadsAsNoneAndIsSaidOnce) {
    const auto first = Await(service->Load({TypeIdOf<Game::ScoreBoard>(), TypeIdOf<LevelData>()}));
    ASSERT_EQ(first.size(), 2u);
    // The place in the result is kept with a null, so positions still match the list of types.
    EXPECT_EQ(first[0], nullptr);
    EXPECT_NE(first[1], nullptr);  // the batch goes on
    EXPECT_EQ(Await(service->Load({TypeIdOf<Game::ScoreBoard>()})).front(), nullptr);
    const auto errors = engine.Console().Messages(Engine::ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Failed to load data LD-ScoreBoard", 0), 0u) << errors[0];
    // The null itself is cached. That is why the second load above finds an entry and does not log
    // the error again.
    EXPECT_TRUE(service->userDataCache.ContainsKey("LD-ScoreBoard"));
}

TEST_F(UserDataStoreTest, SavingOverACachedNoneLeavesTheEntryAsItIs) {
    // The state that a refused load leaves behind: the key exists, but its object is null.
    service->userDataCache.Add("LD-WalletData", nullptr);
    auto wallet = std::make_shared<WalletData>();
    for (const bool force : {false, true}) {
        Await(service->Save(wallet, force));
        EXPECT_EQ(service->userDataCache.At("LD-WalletData"), nullptr) << force;
    }
    EXPECT_EQ(store->GetString("LD-WalletData"), R"({"Currencies":{"Coin":100}})");  // the forced one wrote
}

TEST_F(UserDataStoreTest, AForcedSaveOfAnotherObjectLeavesTheCachedRecordWithItsValues) {
    auto cached = Await(service->Load<SoundSetting>());
    std::vector<float> heard;
    // The subscriber is called at once with the current value, which explains the 1.0 at the start
    // of the expected list.
    auto subscription = cached->MusicValue->Subscribe([&](float v) { heard.push_back(v); });
    auto other = std::make_shared<SoundSetting>();
    other->MusicValue->SetValue(0.25f);

    engine.Console().Clear();
    Await(service->Save(other, false));  // a record is cached: nothing happens
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(store->GetString("LD-SoundSetting"), "");

    Await(service->Save(other, true));
    EXPECT_EQ(Lines(), std::vector<std::string>{Green("Saved LD-SoundSetting")});
    // Others may hold the cached pointer, so a forced save copies the new values into that object
    // instead of replacing it.
    EXPECT_EQ(service->userDataCache.At("LD-SoundSetting"), cached);  // still the shared object
    EXPECT_EQ(cached->MusicValue->Value(), 0.25f);                    // with the saved values
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.25f}));              // its subscribers were told
    const std::string written = store->GetString("LD-SoundSetting");
    // SaveAll writes from the cache. Had the cached object kept its old 1.0, this call would undo
    // the forced save.
    Await(service->SaveAll());
    EXPECT_EQ(store->GetString("LD-SoundSetting"), written);  // SaveAll writes the same values
    // The callback writes to a local list through a reference, and the cached record outlives that
    // list, so the subscription has to end here.
    subscription->Dispose();
}

TEST_F(UserDataStoreTest, AForcedSaveOfANewTypeCachesWritesAndLogs) {
    auto wallet = std::make_shared<WalletData>();
    Await(service->Save(wallet, true));
    // With nothing cached yet, the object passed in becomes the shared one; no copy is made.
    EXPECT_EQ(service->userDataCache.At("LD-WalletData"), wallet);
    EXPECT_EQ(store->GetString("LD-WalletData"), R"({"Currencies":{"Coin":100}})");
    EXPECT_EQ(Lines(), std::vector<std::string>{Green("Saved LD-WalletData")});
    // A forced save also flushes, so the text is in the file and not just in memory.
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_THROW(Await(service->Save<WalletData>(nullptr, true)), Engine::ArgumentNullException);
}

TEST_F(UserDataStoreTest, SaveAllOfNothingStillFlushes) {
    // A value set beside the records gives the store a pending change, although the cache is
    // empty.
    store->SetString("Flag", "1");
    Await(service->SaveAll());
    EXPECT_EQ(Lines(), std::vector<std::string>{Green("Saved all data")});
    EXPECT_FALSE(store->HasUnsavedChanges());
}

// A back end whose writes fail.
class FailingStore : public BaseHandleUserDataServices {
public:
    using BaseHandleUserDataServices::BaseHandleUserDataServices;

protected:
    // The co_return is never reached, but it makes the function a coroutine. The exception
    // therefore ends up in the returned task instead of leaving the call directly.
    Engine::Async::Task<> SaveJsons(JsonPairs) override {
        throw Engine::IOException("disk full");
        co_return;
    }
    // One empty text per key, which the base class treats as never stored, so loading works and
    // only saving fails.
    Engine::Async::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override {
        co_return std::vector<std::string>(keys.size());
    }
};

TEST_F(UserDataStoreTest, AFailedWriteIsNotReportedAsSaved) {
    FailingStore failing(log, registry);
    // Puts a record into the cache; with an empty one SaveAll would have nothing to write.
    Await(failing.Load<LevelData>());
    engine.Console().Clear();
    auto task = failing.SaveAll();
    // The failure must travel through the task: the call itself returns normally, and Result
    // throws.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Engine::IOException);
    // Neither the line for the record nor the closing one may appear, since nothing reached the
    // disk.
    EXPECT_TRUE(Lines().empty());
}

TEST_F(UserDataStoreTest, TwoRecordClassesWithOneSimpleNameAreRefused) {
    Engine::Reflection::ModuleBuilder other(registry, "Other");
    other.Class<Other::LevelData>("LevelData", "Other").Interfaces<Tarnwell::Scripts::Models::ILocalData>();
    // Both classes would use the key LD-LevelData and overwrite each other's text, so a service
    // refuses to open on such a registry.
    EXPECT_THROW(HandleLocalUserDataServices(log, registry, *store), Engine::InvalidOperationException);
    // A store built before the second class appeared refuses it when it turns up.
    Await(service->Load<LevelData>());
    // The key is already cached for Game::LevelData, and handing that object out as the other
    // class would be wrong.
    EXPECT_THROW(Await(service->Load<Other::LevelData>()), Engine::InvalidOperationException);
}

// Covers the wiring instead of single calls: the container builds the services, and nothing here
// calls a save method. The record reaches the disk only through the pause notification.
TEST(UserDataStoreLifecycle, RecordsAreSavedWhenTheApplicationPauses) {
    Engine::Testing::HeadlessEngine engine;
    TestSupport::TempFolder folder;
    // The folder has to be set before the default store is opened. The reset that follows drops a
    // default store that an earlier test may have opened elsewhere.
    Engine::Storage::Paths::SetDataFolder(folder.Path());
    Engine::Storage::KeyValueStore::ResetDefaultForTests();
    Engine::Reflection::TypeRegistry registry;
    RegisterRecords(registry);

    auto container = Engine::DI::DiContainer::Create(registry);
    Engine::DI::SignalBusInstaller::Install(*container);
    container->Bind<Utilities::ILogService>().To<Utilities::LogService>().AsSingle().NonLazy();
    container->Bind<Utilities::IHandleUserDataServices>().To<HandleLocalUserDataServices>().AsCached();
    Utilities::ApplicationServiceInstaller::Install(*container);
    // The application services must be running before the pause is announced, or nobody would
    // react to it.
    container->Start();

    auto store = container->Resolve<Utilities::IHandleUserDataServices>();
    auto level = Await(store->Load<LevelData>());
    // Changes the shared object only; no save is requested.
    level->CurrentLevel = 12;
    Engine::Application::NotifyPause(true);

    // What a new run reads from the file.
    Engine::Storage::KeyValueStore onDisk(Engine::Storage::Paths::DataFolder() /
                                          std::string(Engine::Storage::KeyValueStore::DefaultFileName));
    // Read through a second store on the same file, so this sees what was really written and not
    // the first store's memory. The stars come from Init and the mode was left empty.
    EXPECT_EQ(onDisk.GetString("LD-LevelData"), R"({"CurrentLevel":12,"Stars":[0],"LastMode":""})");
    EXPECT_TRUE(engine.Console().Contains(Green("Saved all data")));

    // The container ends before the default store is dropped, because its services work on that
    // store.
    container->End();
    Engine::Storage::KeyValueStore::ResetDefaultForTests();
    // The data folder is a process-wide setting and would otherwise point later tests to a deleted
    // directory.
    Engine::Storage::Paths::ResetForTests();
}

}  // namespace
}  // namespace UserDataStoreTest
