// The game's own record and its remote-configuration table: stored like every
// record, and found, read and left empty like every table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintServicesInstaller.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Net/Http.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "game/Blueprints/TappelTemplateRemoteConfigBlueprint.hpp"
#include "game/GameTypes.hpp"
#include "game/Models/UserLocalData.hpp"
#include "services/ServicesModule.hpp"
#include "template/TemplateTypes.hpp"
#include "tests/engine/Net/LoopbackServer.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace GameDataTest {
namespace {

using Tarnwell::Scripts::Utilities::HandleLocalUserDataServices;
using Tarnwell::Scripts::Utilities::IHandleUserDataServices;
using Velmora::Tappel::Blueprints::TappelTemplateRemoteConfigBlueprint;
using Velmora::Tappel::Models::UserLocalData;

// Every library's classes, in layer order.
Engine::Reflection::TypeRegistry& Registry() {
    // Built on first use and kept until the program ends, so the stores, the container and the CSV
    // reader can refer to it without outliving it.
    static Engine::Reflection::TypeRegistry registry;
    // Initialising a static runs the lambda once, so later calls return the filled registry and do
    // not register the classes a second time.
    static const bool registered = [] {
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Core::RegisterTypes(registry);
        Skerrin::RegisterTypes(registry);
        Velmora::Tappel::RegisterTypes(registry);
        return true;
    }();
    (void)registered;
    return registry;
}

class GameDataTest : public ::testing::Test {
protected:
    // These three hold process-wide state that outlives the fixture. Left alone, the next test
    // would start with this test's data folder and resources.
    void TearDown() override {
        Engine::Net::Http::ResetForTests();
        Engine::Storage::Paths::ResetForTests();
        Engine::Assets::Resources::ResetForTests();
    }
    // The same path on each call, which is how a second store opens the file that the first one
    // wrote.
    std::filesystem::path File() const { return folder.Path() / "settings.sqlite"; }

    // Members are destroyed in reverse order, so the engine, declared first, is still there while
    // the folder and the log service go away.
    Engine::Testing::HeadlessEngine engine;
    TestSupport::TempFolder folder;
    Tarnwell::Scripts::Utilities::LogService log;
};

TEST_F(GameDataTest, TheGameRecordStartsAtLevelOneAndIsSavedWithTheOthers) {
    {
        // The inner block ends the first store and its file handle before the file is opened
        // again. The second read therefore comes from disk and not from a record still in memory.
        Engine::Storage::KeyValueStore values(File());
        HandleLocalUserDataServices store(log, Registry(), values);
        // Nothing has been saved yet, so loading must give a new record with its defaults and not
        // null.
        auto record = store.Load<UserLocalData>().Result();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->CurrentLevel, 1);
        ASSERT_TRUE(store.SaveAll().IsSucceeded());
        // The key is the prefix LD- plus the class name, and the value is JSON with the field's
        // name. Renaming either changes the stored form, and progress saved under the old names
        // would no longer be found.
        EXPECT_EQ(values.GetString("LD-UserLocalData"), R"({"CurrentLevel":1})");
        // The record is changed through the loaded pointer and not handed back. SaveAll still
        // writes 12, so the store must hold on to the same object that it gave out.
        record->CurrentLevel = 12;
        ASSERT_TRUE(store.SaveAll().IsSucceeded());
    }
    // The next run reads what was saved.
    Engine::Storage::KeyValueStore values(File());
    HandleLocalUserDataServices store(log, Registry(), values);
    EXPECT_EQ(store.Load<UserLocalData>().Result()->CurrentLevel, 12);
}

TEST_F(GameDataTest, TheRemoteConfigurationTableIsReadFromThePackagedText) {
    // The table's settings are attributes in the registry, looked up by type id. A missing
    // registration gives null, hence the ASSERT before the fields are read.
    const auto* reader = Registry().GetAttribute<Blueprints::BlueprintReaderAttribute>(
        Engine::Reflection::TypeIdOf<TappelTemplateRemoteConfigBlueprint>());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->DataPath, "TappelTemplateRemoteConfig");
    EXPECT_FALSE(reader->IsLoadFromResource);
    EXPECT_EQ(reader->BlueprintScope, Blueprints::BlueprintScope::Both);
    const auto* key = Registry().GetAttribute<Blueprints::CsvHeaderKeyAttribute>(
        Engine::Reflection::TypeIdOf<TappelTemplateRemoteConfigBlueprint>());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->HeaderKey, "Key");

    // The table loader of one start, in resource mode, over the shipped assets.
    Engine::Async::Dispatcher::SetMainThread();
    // Files that the load writes go under the temporary folder and so stay out of a real data
    // folder.
    Engine::Storage::Paths::SetDataFolder(folder.Path() / "data");
    Engine::Assets::Resources::ResetForTests();
    // The CSV reader takes its registry from static state, so it has to be set before a table is
    // parsed.
    Blueprints::CsvUtils::UseRegistry(Registry());
    Engine::Storage::KeyValueStore values(File());
    auto store = std::make_shared<HandleLocalUserDataServices>(log, Registry(), values);
    auto container = Engine::DI::DiContainer::Create(Registry());
    Engine::DI::SignalBusInstaller::Install(*container);
    container->Bind<Tarnwell::Scripts::Utilities::ILogService>()
        .To<Tarnwell::Scripts::Utilities::LogService>()
        .AsSingle();
    // The cast shares ownership of the one store, so the container's interface and the pointer
    // held here lead to the same records.
    container->Bind<IHandleUserDataServices>().FromInstance(std::static_pointer_cast<IHandleUserDataServices>(store));
    auto config = std::make_shared<Blueprints::BlueprintConfig>();
    // An object from make_shared gets no engine callbacks, so the enabling step is called by hand.
    config->OnEnable();
    auto orrin = std::make_shared<Tarnwell::Scripts::Models::OrrinConfig>();
    orrin->gameConfigs = {config};
    // Called after the list is filled, so that the refresh works with the config just added.
    orrin->RefreshData();
    container->Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin);
    Blueprints::BlueprintServicesInstaller::Install(*container);
    bool succeeded = false;
    // Subscribed before the load starts, so the signal cannot be missed. The flag is captured by
    // reference and read once the load has finished.
    container->Resolve<Engine::DI::SignalBus>()->Subscribe<Blueprints::LoadBlueprintDataSucceedSignal>(
        [&succeeded] { succeeded = true; });
    container->Start();

    auto load = container->Resolve<Blueprints::BlueprintReaderManager>()->LoadBlueprint();
    // The load needs this thread to keep running queued work, so the test pumps until it
    // completes. The ASSERT stops here if it does not, since the outcome of an unfinished load
    // says nothing.
    ASSERT_TRUE(TestSupport::PumpUntilCompleted(load));
    EXPECT_TRUE(load.IsSucceeded());
    EXPECT_TRUE(succeeded);
    EXPECT_NE(container->Resolve<TappelTemplateRemoteConfigBlueprint>(), nullptr);
    // The two texts are looked for by content, which catches trouble with this table even where it
    // was logged below error level. The last check then rules out errors from anything else in the
    // load.
    EXPECT_FALSE(engine.Console().Contains("TappelTemplateRemoteConfig blueprint error"));
    EXPECT_FALSE(engine.Console().Contains("Unable to load TappelTemplateRemoteConfig"));
    EXPECT_TRUE(engine.Console().Messages(Engine::ConsoleLevel::Error).empty());
    container->End();
}

TEST_F(GameDataTest, TheTableHasNoMembersSoItsRowsFillNothing) {
    // Set again here because tests may run alone or in another order, and this one cannot count on
    // the loading test having done it.
    Blueprints::CsvUtils::UseRegistry(Registry());
    TappelTemplateRemoteConfigBlueprint table;
    // The columns and rows match no member of the table, and they are passed over without an
    // error.
    EXPECT_TRUE(table.DeserializeFromCsv("Key,Value\nshow_interstitial_ads_interval,10\nIsIAPEnable,false\n")
                    .IsSucceeded());
    // Empty text, without even a header row, counts as an empty table and not as a failure.
    EXPECT_TRUE(table.DeserializeFromCsv("").IsSucceeded());
}

}  // namespace
}  // namespace GameDataTest
