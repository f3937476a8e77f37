/*
 * Runs the table load over a temporary folder and a loopback HTTP server, then checks signals,
 * threads, table contents, the stored archive description and console text. The fixture writes
 * packaged CSV text and a config, a test may point that config at a server, and then a Storage and
 * a Load are built and Run drives the load. A new pair over the same folder plays the next start,
 * because the settings file and the downloaded archive stay on disk. Two further tests check the
 * installer's bindings and the copying of a packaged archive.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintServicesInstaller.hpp"
#include "core/Scripts/Blueprints/Loading/PreProcessBlueprintMobile.hpp"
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
#include "engine/Storage/Files.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Md5.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Text/NumberFormat.hpp"
#include "tests/engine/Net/LoopbackServer.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace LoadingTests {

// The field names double as CSV column names: the texts written in SetUp start with Id,Price for
// this row and Level,Prefab for LevelRow. A renamed field needs its header renamed too.
struct ItemRow {
    std::string Id;
    int Price = 0;
    TAPPEL_FIELDS(ItemRow, TAPPEL_FIELD(Id), TAPPEL_FIELD(Price))
};

struct LevelRow {
    int Level = 0;
    std::string Prefab;
    TAPPEL_FIELDS(LevelRow, TAPPEL_FIELD(Level), TAPPEL_FIELD(Prefab))
};

// The first template argument is the type of the key passed to GetDataById, such as "shield" here
// or 1 for LevelTable. Several tables share a row type but stay separate classes, since both the
// reader attribute and the container lookup go by class.
class ItemTable : public Blueprints::GenericBlueprintReaderByRow<std::string, ItemRow> {};
class LevelTable : public Blueprints::GenericBlueprintReaderByRow<int, LevelRow> {};
class ServerTable : public Blueprints::GenericBlueprintReaderByRow<std::string, ItemRow> {};
class MissingTable : public Blueprints::GenericBlueprintReaderByRow<std::string, ItemRow> {};
class BrokenTable : public Blueprints::GenericBlueprintReaderByRow<int, LevelRow> {};

}  // namespace LoadingTests

namespace LoadingTest {
namespace {

using namespace LoadingTests;
using Blueprints::BlueprintReaderAttribute;
using Blueprints::BlueprintScope;
using Tarnwell::Scripts::Utilities::IHandleUserDataServices;
namespace Files = Engine::Storage::Files;

// Built on the first call and shared by later tests: the static bool's initializer runs once per
// process, so a second Load does not register the same classes again. The row types go in before
// the tables made of them.
Engine::Reflection::TypeRegistry& Registry() {
    static Engine::Reflection::TypeRegistry registry;
    static const bool registered = [] {
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder module(registry, "Tests");
        module.Class<ItemRow>("ItemRow", "LoadingTests");
        module.Class<LevelRow>("LevelRow", "LoadingTests");
        Blueprints::RegisterBlueprintTable<ItemTable>(module, registry, "ItemTable", "LoadingTests")
            .Attribute(BlueprintReaderAttribute{"Items"});
        // The extra true ties this table to the packaged text: even when an archive brings its own
        // Levels.csv, the load must show the row 1,L1 from the resources.
        Blueprints::RegisterBlueprintTable<LevelTable>(module, registry, "LevelTable", "LoadingTests")
            .Attribute(BlueprintReaderAttribute{"Levels", true});
        // Scoped to the server, so the load must leave it empty although SetUp packages a
        // Server.csv with one row.
        Blueprints::RegisterBlueprintTable<ServerTable>(module, registry, "ServerTable", "LoadingTests")
            .Attribute(BlueprintReaderAttribute{"Server", false, BlueprintScope::Server});
        // SetUp writes no Missing.csv, which makes this the table whose text cannot be found.
        Blueprints::RegisterBlueprintTable<MissingTable>(module, registry, "MissingTable", "LoadingTests")
            .Attribute(BlueprintReaderAttribute{"Missing"});
        // Its packaged text has a good row, 1,a, ahead of x,b, where x is no int. The failure must
        // cost the good row as well.
        Blueprints::RegisterBlueprintTable<BrokenTable>(module, registry, "BrokenTable", "LoadingTests")
            .Attribute(BlueprintReaderAttribute{"Broken"});
        return true;
    }();
    (void)registered;
    return registry;
}

// The kit's user-data store over a key-value store in the test's folder, as
// one start of the application sees it.
struct Storage {
    explicit Storage(const std::filesystem::path& folder)
        : Values(folder / "settings.sqlite"),
          Store(std::make_shared<Tarnwell::Scripts::Utilities::HandleLocalUserDataServices>(Log, Registry(),
                                                                                            Values)) {}

    // Reads the saved archive description by its raw key, going around Store, so a test sees what
    // reached the key-value store. Empty text means that no description was saved.
    std::string StoredInfo() const { return Values.GetString("LD-BlueprintInfoData"); }

    // Log and Values stand before Store because members are built in declaration order and Store's
    // constructor is handed both.
    Tarnwell::Scripts::Utilities::LogService Log;
    Engine::Storage::KeyValueStore Values;
    std::shared_ptr<Tarnwell::Scripts::Utilities::HandleLocalUserDataServices> Store;
};

// Builds the archive as a file, reads it back and deletes it, so no made.zip is left in the folder
// when the load starts. An entry name may include a folder, as in tables/Items.csv.
std::string ZipBytes(const std::filesystem::path& folder,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    const auto path = folder / "made.zip";
    int error = 0;
    // ZIP_CREATE accepts a path that does not exist yet, and ZIP_TRUNCATE drops whatever an
    // existing file held.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : entries) {
        // The final 0 leaves the buffer with the caller, and the library may read it as late as
        // zip_close. The bindings refer into entries, so the bytes are still alive then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // Closing is what writes the archive to disk, so the file can be read only after it.
    zip_close(archive);
    std::string bytes = Files::ReadAllText(path);
    Files::Remove(path);
    return bytes;
}

// One start of the application's table load: a project container with the
// blueprint services, the store and the settings, and what the signals said.
class Load {
public:
    // Binds the services, subscribes and only then starts the container. The handlers capture
    // this, so the object has to stay at its address; the mutex member already rules out copying
    // and moving.
    Load(std::shared_ptr<IHandleUserDataServices> store, std::shared_ptr<Blueprints::BlueprintConfig> config)
        : store_(std::move(store)) {
        // CsvUtils gets its registry through a static call and not from the container, so it is
        // set before any table can be read.
        Blueprints::CsvUtils::UseRegistry(Registry());
        container_ = Engine::DI::DiContainer::Create(Registry());
        Engine::DI::SignalBusInstaller::Install(*container_);
        container_->Bind<Tarnwell::Scripts::Utilities::ILogService>()
            .To<Tarnwell::Scripts::Utilities::LogService>()
            .AsSingle();
        container_->Bind<IHandleUserDataServices>().FromInstance(store_);
        auto orrin = std::make_shared<Tarnwell::Scripts::Models::OrrinConfig>();
        orrin->gameConfigs = {config};
        // Follows the assignment so that it works on the filled list. As the installer test shows,
        // the manager cannot be resolved when the list holds no BlueprintConfig.
        orrin->RefreshData();
        container_->Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin);
        // Declares the signals used below, so it comes before the first Subscribe.
        Blueprints::BlueprintServicesInstaller::Install(*container_);

        auto bus = container_->Resolve<Engine::DI::SignalBus>();
        // Signals are noted as short texts such as "download 1" so that a whole run can be
        // compared as one list. The flag tells Note whether the main thread is expected: true for
        // download and succeed, false for read.
        bus->Subscribe<Blueprints::LoadBlueprintDataProgressSignal>(
            [this](const Blueprints::LoadBlueprintDataProgressSignal& s) {
                Note("download " + Engine::Numbers::ToText(s.Percent()), true);
            });
        bus->Subscribe<Blueprints::ReadBlueprintProgressSignal>(
            [this](const Blueprints::ReadBlueprintProgressSignal& s) {
                Note("read " + std::to_string(s.CurrentProgress) + "/" + std::to_string(s.MaxBlueprint),
                     false);
            });
        bus->Subscribe<Blueprints::LoadBlueprintDataSucceedSignal>([this] { Note("succeed", true); });
        container_->Start();
    }
    // The container ends in the destructor's body, while mutex_ and signals_, which the handlers
    // use, still exist. As members declared after container_, they are destroyed before it.
    ~Load() { container_->End(); }

    // Runs LoadBlueprint to its end.
    bool Run() {
        auto task = container_->Resolve<Blueprints::BlueprintReaderManager>()->LoadBlueprint();
        // The outcome is asked for only once the task has completed. A task that did not complete
        // and one that failed both give false.
        return TestSupport::PumpUntilCompleted(task) && task.IsSucceeded();
    }

    // Gives the instance the load has filled, because the container hands out the same table
    // object on each Resolve; the installer test checks this for ItemTable.
    template <class T>
    std::shared_ptr<T> Table() {
        return container_->Resolve<T>();
    }

    // Returns a copy made under the lock, since Note may append from another thread.
    std::vector<std::string> Signals() {
        std::lock_guard lock(mutex_);
        return signals_;
    }
    // Signals that arrived on a thread other than the one they belong on.
    int WrongThread() const { return wrongThread_; }

private:
    // Counts a signal as misplaced when its thread differs from the expected one. "read 0/5" is
    // exempt and may come from either thread. The 5 is the number of registered table classes, so
    // adding a class changes this text and the expected lists.
    void Note(const std::string& what, bool onMain) {
        if (Engine::Async::Dispatcher::IsMainThread() != onMain && what != "read 0/5") ++wrongThread_;
        std::lock_guard lock(mutex_);
        signals_.push_back(what);
    }

    std::shared_ptr<IHandleUserDataServices> store_;
    std::shared_ptr<Engine::DI::DiContainer> container_;
    std::mutex mutex_;
    std::vector<std::string> signals_;
    // Atomic because Note raises it before taking the lock, possibly on a worker thread, and the
    // test reads it without the lock.
    std::atomic<int> wrongThread_{0};
};

class BlueprintLoading : public ::testing::Test {
protected:
    // Paths lead into temp_ before anything is written or loaded, and both folders exist before
    // the CSV files go in.
    void SetUp() override {
        // The thread running the test becomes the main thread that Note compares against.
        Engine::Async::Dispatcher::SetMainThread();
        Engine::Storage::Paths::SetDataFolder(temp_ / "data");
        Engine::Storage::Paths::SetAssetsFolder(temp_ / "assets");
        Engine::Assets::Resources::ResetForTests();
        Files::CreateDirectories(temp_ / "data");
        Files::CreateDirectories(temp_ / "assets/Resources/BlueprintData");
        Packaged("Items", "Id,Price\nsword,10\nshield,20\n");
        Packaged("Levels", "Level,Prefab\n1,L1\n");
        Packaged("Server", "Id,Price\nsecret,1\n");
        Packaged("Broken", "Level,Prefab\n1,a\nx,b\n");
        config_ = std::make_shared<Blueprints::BlueprintConfig>();
        // Called by hand, as the config is created directly here with make_shared.
        config_->OnEnable();
    }
    // Runs before the fixture's members are destroyed, so the global HTTP, path and resource state
    // is reset while temp_ still exists and does not carry over into the next test.
    void TearDown() override {
        Engine::Net::Http::ResetForTests();
        Engine::Storage::Paths::ResetForTests();
        Engine::Assets::Resources::ResetForTests();
    }

    // The name has to equal the one in a table's BlueprintReaderAttribute: the "Items" table gets
    // its text from Items.csv.
    void Packaged(const std::string& name, const std::string& text) {
        Files::WriteAllText(temp_ / "assets/Resources/BlueprintData" / (name + ".csv"), text);
    }

    // Archive mode against the loopback server.
    void UseServer(TestSupport::LoopbackServer& server) {
        config_->isResourceMode = false;
        config_->blueprintServiceAddress = server.Url("");
    }
    // Answers one fixed path, which has to match the one requested for config_'s project and
    // version. The handler keeps its own copy of the answer because it runs after this function
    // has returned.
    void ServeInfo(TestSupport::LoopbackServer& server, const std::string& url, const std::string& hash) {
        // Both values are pasted into the JSON unescaped, so neither may contain a quote or a
        // backslash.
        const std::string answer =
            R"({"data":{"blueprint":{"Version":"0.0.1","Hash":")" + hash + R"(","Url":")" + url + R"("}}})";
        server.Server().Get("/api/v1/projects/marrowfen-development/blueprints/0.0.1/info",
                            [answer](const httplib::Request&, httplib::Response& response) {
                                response.set_content(answer, "application/json");
                            });
    }
    // Counts each request, including those answered with an error status, which get no body. The
    // count is atomic because handlers run on the server's threads. The handler uses the fixture
    // through this, which works as the server is a local of the test and goes first.
    void ServeArchive(TestSupport::LoopbackServer& server, std::string bytes, int status = 200) {
        server.Server().Get("/tables.zip",
                            [this, bytes, status](const httplib::Request&, httplib::Response& response) {
                                ++archiveRequests_;
                                response.status = status;
                                if (status == 200) response.set_content(bytes, "application/zip");
                            });
    }

    std::string ArchivePath() const { return config_->BlueprintZipFilepath(); }

    Engine::Testing::HeadlessEngine engine_;
    TestSupport::TempFolder temp_;
    std::shared_ptr<Blueprints::BlueprintConfig> config_;
    std::atomic<int> archiveRequests_{0};
};

TEST_F(BlueprintLoading, PackagedTablesFireProgressThenSuccessOnTheMainThread) {
    Storage storage(temp_.Path());
    Load load(storage.Store, config_);
    ASSERT_TRUE(load.Run());

    // Five table classes: two read, one without text, one server-only, one
    // that fails to parse.
    EXPECT_EQ(load.Signals(),
              (std::vector<std::string>{"download 1", "read 0/5", "read 1/5", "read 2/5", "succeed"}));
    EXPECT_EQ(load.WrongThread(), 0);
    EXPECT_EQ(load.Table<ItemTable>()->GetDataById("shield")->Price, 20);
    EXPECT_EQ(load.Table<LevelTable>()->Count(), 1u);
    EXPECT_EQ(load.Table<ServerTable>()->Count(), 0u);
    EXPECT_EQ(load.Table<BrokenTable>()->Count(), 0u);  // nothing half-read is kept

    auto& console = engine_.Console();
    EXPECT_TRUE(console.Contains("[BlueprintReader] Start loading"));
    EXPECT_TRUE(console.Contains("[BlueprintReader] " + ArchivePath() +
                                 " is not exists!!!, Continue load from resource"));
    EXPECT_TRUE(console.Contains("Load Missing blueprint error!!!"));
    EXPECT_TRUE(console.Contains("[BlueprintReader] Unable to load Missing from local folder!!!"));
    EXPECT_TRUE(console.Contains("Blueprint LoadingTests.BrokenTable failed to parse at line 3"));
    EXPECT_TRUE(console.Contains("[BlueprintReader] All blueprint are loaded"));
}

TEST_F(BlueprintLoading, VerifiedArchiveIsDownloadedSavedAndReusedOnTheNextStart) {
    TestSupport::LoopbackServer server;
    ASSERT_TRUE(server.IsBound());
    const std::string archive = ZipBytes(
        temp_.Path(), {{"tables/Items.csv", "Id,Price\nbow,30\n"}, {"Levels.csv", "Level,Prefab\n9,Z\n"}});
    UseServer(server);
    ServeInfo(server, server.Url("/tables.zip"), Engine::Storage::Md5::OfText(archive));
    ServeArchive(server, archive);

    // An earlier start saved the description of an older archive.
    {
        // Version 0.0.0 and the empty hash differ from what the server describes, so this record
        // must not pass as up to date. The block destroys this Storage before the next start opens
        // the same settings file.
        Storage earlier(temp_.Path());
        earlier.Values.SetString("LD-BlueprintInfoData",
                                 R"({"Version":"0.0.0","Hash":"","Url":"http://old.invalid/tables.zip"})");
        earlier.Values.Save();
    }
    {
        Storage storage(temp_.Path());
        // Declared after storage and so destroyed first: the container ends while the store's log
        // and values still exist.
        Load load(storage.Store, config_);
        ASSERT_TRUE(load.Run());
        const auto signals = load.Signals();
        // How many download steps lie between is left open; only the first and last signals and
        // the presence of "download 1" are fixed.
        ASSERT_GE(signals.size(), 4u);
        EXPECT_EQ(signals.front(), "download 0");
        EXPECT_EQ(signals.back(), "succeed");
        EXPECT_NE(std::find(signals.begin(), signals.end(), "download 1"), signals.end());
        EXPECT_EQ(load.WrongThread(), 0);
        // The archive's table, found by its file name in a folder; a table
        // forced to the resources keeps the packaged text.
        EXPECT_EQ(load.Table<ItemTable>()->GetDataById("bow")->Price, 30);
        EXPECT_EQ(load.Table<LevelTable>()->GetDataById(1)->Prefab, "L1");
        EXPECT_EQ(archiveRequests_, 1);
        EXPECT_EQ(Engine::Storage::Md5::OfFile(ArchivePath()), Engine::Storage::Md5::OfText(archive));
        // Nothing may stay behind under the .download name once the archive is in place.
        EXPECT_FALSE(Files::Exists(ArchivePath() + ".download"));
        // Saved at once, and the store's own record holds it: the full save
        // at quit writes the same.
        EXPECT_NE(storage.StoredInfo().find(server.Url("/tables.zip")), std::string::npos);
        ASSERT_TRUE(storage.Store->SaveAll().IsSucceeded());
        EXPECT_NE(storage.StoredInfo().find(server.Url("/tables.zip")), std::string::npos);
    }

    // The next start finds the archive up to date: no second download.
    Storage storage(temp_.Path());
    Load again(storage.Store, config_);
    ASSERT_TRUE(again.Run());
    // The counter was not reset, so 1 is still the request of the first start.
    EXPECT_EQ(archiveRequests_, 1);
    EXPECT_EQ(again.Table<ItemTable>()->GetDataById("bow")->Price, 30);
}

TEST_F(BlueprintLoading, ALowerCaseHashFromTheServiceIsTheSameHash) {
    TestSupport::LoopbackServer server;
    ASSERT_TRUE(server.IsBound());
    const std::string archive = ZipBytes(temp_.Path(), {{"Items.csv", "Id,Price\nbow,30\n"}});
    std::string hash = Engine::Storage::Md5::OfText(archive);
    // The unsigned char parameter matters because tolower is undefined for negative values other
    // than EOF.
    std::transform(hash.begin(), hash.end(), hash.begin(), [](unsigned char c) { return std::tolower(c); });
    UseServer(server);
    ServeInfo(server, server.Url("/tables.zip"), hash);
    ServeArchive(server, archive);
    // Both starts use one folder. The first has to accept the hash for the fresh download, the
    // second for the file already on disk.
    for (int start = 0; start < 2; ++start) {
        Storage storage(temp_.Path());
        Load load(storage.Store, config_);
        ASSERT_TRUE(load.Run());
        EXPECT_EQ(load.Table<ItemTable>()->GetDataById("bow")->Price, 30) << start;  // adopted
    }
    EXPECT_EQ(archiveRequests_, 1);  // and found up to date on the next start
}

TEST_F(BlueprintLoading, ArchiveThatCannotBeHadLeavesThePackagedTablesAndStillSucceeds) {
    // RightHash chooses the hash the service announces and Status the reply to the archive
    // request. KeepsFile decides two expectations: whether the archive file exists and whether its
    // description is stored.
    struct Case {
        const char* Name;
        std::string Bytes;
        bool RightHash;
        int Status;
        bool KeepsFile;  // the archive file is in place afterwards
    };
    const std::string good = ZipBytes(temp_.Path(), {{"Items.csv", "Id,Price\nbow,30\n"}});
    const std::vector<Case> cases = {
        {"wrong hash", good, false, 200, false},
        {"archive not found", good, true, 404, false},
        {"damaged archive", "PK not really a zip", true, 200, true},
    };
    for (const auto& c : cases) {
        // The rounds share temp_ and config_, so the archive of the round before is removed here
        // and its settings file below, before Storage opens it. The damaged case leaves both
        // behind.
        Files::Remove(ArchivePath());
        engine_.Console().Clear();
        TestSupport::LoopbackServer server;
        UseServer(server);
        // Thirty-two letters A have the length of an MD5 text but are not the hash of good, so
        // that download is refused. The 404 case announces the right hash, so only the status
        // stops it. The damaged case announces the hash of its own bytes, so the file passes and
        // stays, though no table can be read from it.
        ServeInfo(server, server.Url("/tables.zip"),
                  c.RightHash ? Engine::Storage::Md5::OfText(c.Bytes) : std::string(32, 'A'));
        ServeArchive(server, c.Bytes, c.Status);

        Files::Remove(temp_ / "settings.sqlite");
        Storage storage(temp_.Path());
        Load load(storage.Store, config_);
        ASSERT_TRUE(load.Run()) << c.Name;
        EXPECT_EQ(load.Signals().back(), "succeed") << c.Name;
        // Only the packaged text has sword,10; the archive built above holds just bow,30. Finding
        // sword shows that the packaged table was used.
        EXPECT_EQ(load.Table<ItemTable>()->GetDataById("sword")->Price, 10) << c.Name;
        EXPECT_EQ(Files::Exists(ArchivePath()), c.KeepsFile) << c.Name;
        EXPECT_FALSE(Files::Exists(ArchivePath() + ".download")) << c.Name;
        // Only an archive that matched the service is described in the store.
        EXPECT_EQ(storage.StoredInfo().empty(), !c.KeepsFile) << c.Name;
    }
}

TEST_F(BlueprintLoading, UnreachableServiceFallsBackToTheStoredDescription) {
    TestSupport::RefusingPort refusing;
    config_->isResourceMode = false;
    config_->blueprintServiceAddress = refusing.Url("");
    // The folder is new to this test, so no description is stored either, and the fallback ends
    // with no known address. The two rows expected below are the packaged sword and shield.
    Storage storage(temp_.Path());
    Load load(storage.Store, config_);
    ASSERT_TRUE(load.Run());
    EXPECT_EQ(load.Signals().back(), "succeed");
    EXPECT_EQ(load.Table<ItemTable>()->Count(), 2u);
    EXPECT_TRUE(engine_.Console().Contains("No table archive address is known"));
}

TEST_F(BlueprintLoading, InstallerBindsTheServicesAndDeclaresTheSignals) {
    // Repeats the wiring of Load without its subscriptions and takes the config list as a
    // parameter, so that the same steps can also run with no config at all.
    const auto build = [&](std::vector<std::shared_ptr<Tarnwell::Scripts::Models::IGameConfig>> configs,
                           Storage& storage) {
        auto container = Engine::DI::DiContainer::Create(Registry());
        Engine::DI::SignalBusInstaller::Install(*container);
        container->Bind<Tarnwell::Scripts::Utilities::ILogService>()
            .To<Tarnwell::Scripts::Utilities::LogService>()
            .AsSingle();
        container->Bind<IHandleUserDataServices>().FromInstance(storage.Store);
        auto orrin = std::make_shared<Tarnwell::Scripts::Models::OrrinConfig>();
        orrin->gameConfigs = std::move(configs);
        orrin->RefreshData();
        container->Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin);
        Blueprints::BlueprintServicesInstaller::Install(*container);
        container->Start();
        return container;
    };
    Storage storage(temp_.Path());
    auto container = build({config_}, storage);
    auto bus = container->Resolve<Engine::DI::SignalBus>();
    EXPECT_TRUE(bus->IsDeclared<Blueprints::LoadBlueprintDataSucceedSignal>());
    EXPECT_TRUE(bus->IsDeclared<Blueprints::LoadBlueprintDataProgressSignal>());
    EXPECT_TRUE(bus->IsDeclared<Blueprints::ReadBlueprintProgressSignal>());
    // The installer declares the three signals above but not this one.
    EXPECT_FALSE(bus->IsDeclared<Blueprints::LoadBlueprintDataSignal>());
    EXPECT_EQ(container->Resolve<Blueprints::BlueprintConfig>(), config_);
    // Resolving twice and comparing pointers checks that the container keeps a single instance;
    // the same goes for the table below.
    EXPECT_EQ(container->Resolve<Blueprints::BlueprintReaderManager>(),
              container->Resolve<Blueprints::BlueprintReaderManager>());
    EXPECT_EQ(container->Resolve<ItemTable>(), container->Resolve<ItemTable>());
    // The request and download helpers are only for the manager.
    EXPECT_EQ(container->TryResolve<Blueprints::FetchBlueprintInfo>(), nullptr);
    EXPECT_EQ(container->TryResolve<Blueprints::BlueprintDownloader>(), nullptr);
    container->End();

    // Without BlueprintConfig in the kit configuration the manager cannot be
    // made, and the console says which setting is missing.
    auto without = build({}, storage);
    // The exception is expected from Resolve, as build has already installed and started this
    // container without one.
    EXPECT_THROW(without->Resolve<Blueprints::BlueprintReaderManager>(), Engine::InvalidOperationException);
    EXPECT_TRUE(engine_.Console().Contains("Don't find any game config with type = BlueprintConfig"));
    without->End();
}

TEST_F(BlueprintLoading, PackagedArchiveIsCopiedIntoThePersistentDataFolder) {
    Files::CreateDirectories(temp_ / "assets/StreamingAssets");
    // The content is no valid zip, so the success expected below also means that the copy does not
    // depend on what the file holds.
    Files::WriteAllText(temp_ / "assets/StreamingAssets/Blueprints_v1.0.zip", "archive bytes");
    Blueprints::PreProcessBlueprintMobile copier;
    auto copy = copier.LoadStreamAsset();
    // The target is read only after the copy has completed, as LoadStreamAsset returns a task.
    ASSERT_TRUE(TestSupport::PumpUntilCompleted(copy));
    ASSERT_TRUE(copy.IsSucceeded());
    const auto target = Engine::Storage::Paths::PersistentDataFolder() / "Blueprints_v1.0.zip";
    EXPECT_EQ(Files::ReadAllText(target), "archive bytes");
    EXPECT_TRUE(engine_.Console().Contains("Move Blueprint To " + target.string()));
}

}  // namespace
}  // namespace LoadingTest
