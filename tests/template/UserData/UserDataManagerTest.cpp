// The record bindings and the start-up load of the stored records: every
// template record reaches its controller only, stored values land in the
// objects the controllers and services already hold (their observable values
// included), the store saves those objects afterwards, and the loaded signal
// fires once at the end.
//
// Most tests run over a registry of their own (the kit's records plus a few
// test records and controllers), so no test class ever joins the template's
// lists; the last ones run the template's own records on the kit's container.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Models/ILocalData.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/TarnwellInstaller.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "services/Core/AnalyticServices/AnalyticServicesInstaller.hpp"
#include "template/Installers/SkerrinLocalDataInstaller.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/Controllers/SkerrinCommonController.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinSettingDataController.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/SkerrinCommonData.hpp"
#include "template/Models/SkerrinUserSettingData.hpp"
#include "template/Services/InternetService.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"
#include "template/UserData/RecordOwner.hpp"
#include "template/UserData/UserDataManager.hpp"
#include "tests/engine/Storage/TempFolder.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace LoaderTests {

using Velmora::Skerrin::Skerrin::Models::ISkerrinLocalData;
using Velmora::Skerrin::Skerrin::Models::Controllers::ISkerrinControllerData;

// A template record and its controller.
class OwnedRecord : public ISkerrinLocalData {
public:
    // Three kinds of field, a number, a text and an ordered map, so the in-place fill is tried on
    // each.
    int Count = 0;
    std::string Name;
    Engine::OrderedMap<std::string, int> Items;

    // 7 differs from the built value 0 and from the stored 3 used below, so a test can tell
    // whether a record is untouched, initialised or loaded.
    void Init() override { Count = 7; }
    // Type name, comma, module name. Both parts have to match the registration in Registry(),
    // since the installer finds the controller through this text.
    std::string ControllerType() const override { return "LoaderTests.OwnerController, LoaderTests"; }

    // The controller name is marked read-only: it is written when saving, but a stored value for
    // it is ignored when loading.
    TAPPEL_FIELDS(OwnedRecord, TAPPEL_FIELD(Count), TAPPEL_FIELD(Name), TAPPEL_FIELD(Items),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

class OwnerController : public ISkerrinControllerData {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<OwnedRecord>>;
    // Keeps the injected pointer public so that tests can compare object identity and not just
    // values.
    explicit OwnerController(std::shared_ptr<OwnedRecord> record) : Record(std::move(record)) {}
    std::shared_ptr<OwnedRecord> Record;
};

// A record whose controller nothing needs until the loader asks for it.
class LateRecord : public ISkerrinLocalData {
public:
    int Stars = 0;
    void Init() override {}
    std::string ControllerType() const override { return "LoaderTests.LateController, LoaderTests"; }
    TAPPEL_FIELDS(LateRecord, TAPPEL_FIELD(Stars),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

class LateController : public ISkerrinControllerData {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<LateRecord>>;
    // Counts constructions, which lets a test see when the container made the controller and that
    // it made only one.
    explicit LateController(std::shared_ptr<LateRecord> record) : Record(std::move(record)) { ++Made; }
    std::shared_ptr<LateRecord> Record;
    // Static, so it survives from one test to the next. The fixture sets it back to 0 before each.
    static inline int Made = 0;
};

// A template record naming a controller that does not exist.
class OrphanRecord : public ISkerrinLocalData {
public:
    int Value = 0;
    void Init() override {}
    // Registry() holds no class of this name, so the lookup fails and the record is bound for
    // everyone.
    std::string ControllerType() const override { return "LoaderTests.NoSuchController, LoaderTests"; }
    TAPPEL_FIELDS(OrphanRecord, TAPPEL_FIELD(Value),
                  TAPPEL_GETTER(ControllerType, Engine::Reflection::ReadOnly))
};

// A store whose storage cannot be read.
class UnreadableStore : public Tarnwell::Scripts::Utilities::BaseHandleUserDataServices {
public:
    using BaseHandleUserDataServices::BaseHandleUserDataServices;

protected:
    Engine::Async::Task<> SaveJsons(JsonPairs) override { co_return; }
    Engine::Async::Task<std::vector<std::string>> LoadJsons(std::vector<std::string>) override {
        // The co_return after the throw is never reached, but it makes this function a coroutine.
        // The exception is therefore kept in the returned task instead of leaving the call
        // directly.
        throw Engine::IOException("The settings file cannot be read.");
        co_return std::vector<std::string>();
    }
};

// One registry for all tests of this fixture, built on first use. It holds the engine's and the
// kit's types besides the test types, and stays apart from the template's own registry.
Engine::Reflection::TypeRegistry& Registry() {
    static Engine::Reflection::TypeRegistry registry;
    // The static guards the registration: the lambda runs once, however often Registry() is
    // called, so no type is entered twice.
    static const bool registered = [] {
        using Tarnwell::Scripts::Models::ILocalData;
        // The engine's and the kit's types go in first, because the test types below name the
        // kit's ILocalData as an interface.
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder module(registry, "LoaderTests");
        module.Interface<ISkerrinLocalData>("ISkerrinLocalData", "LoaderTests").Interfaces<ILocalData>();
        module.Interface<ISkerrinControllerData>("ISkerrinControllerData", "LoaderTests");
        // The registered name also forms the storage key: "OwnedRecord" is stored as
        // "LD-OwnedRecord". Renaming it here would cut the tests off from their stored text.
        module.Class<OwnedRecord>("OwnedRecord", "LoaderTests").Interfaces<ILocalData, ISkerrinLocalData>();
        module.Class<LateRecord>("LateRecord", "LoaderTests").Interfaces<ILocalData, ISkerrinLocalData>();
        module.Class<OrphanRecord>("OrphanRecord", "LoaderTests").Interfaces<ILocalData, ISkerrinLocalData>();
        module.Class<OwnerController>("OwnerController", "LoaderTests").Interfaces<ISkerrinControllerData>();
        module.Class<LateController>("LateController", "LoaderTests").Interfaces<ISkerrinControllerData>();
        return true;
    }();
    (void)registered;
    return registry;
}

}  // namespace LoaderTests

namespace UserDataManagerTest {
namespace {

using namespace LoaderTests;
using Engine::Reflection::TypeIdOf;
using Tarnwell::Scripts::Models::ILocalData;
using Tarnwell::Scripts::Models::SoundSetting;
using Tarnwell::Scripts::Utilities::BaseHandleUserDataServices;
using Tarnwell::Scripts::Utilities::HandleLocalUserDataServices;
using Tarnwell::Scripts::Utilities::IHandleUserDataServices;
using Tarnwell::Scripts::Utilities::ILogService;
using Tarnwell::Scripts::Utilities::UserDataLoadedSignal;
using Velmora::Skerrin::Skerrin::Installers::SkerrinLocalDataInstaller;
using Velmora::Skerrin::Skerrin::UserData::UserDataManager;

// The records' bindings on a project container of their own, over a real
// store in a temporary folder.
class RecordLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // Marks the test's thread as the main thread before any task is started on it.
        Engine::Async::Dispatcher::SetMainThread();
        LateController::Made = 0;
        values_ = std::make_unique<Engine::Storage::KeyValueStore>(temp_ / "settings.sqlite");
    }
    void TearDown() override {
        // Skipped when a test stopped before Build(), since there is no container to end then.
        if (container_ != nullptr) container_->End();
    }

    // Stored before the container is made, as from an earlier run.
    void Stored(const std::string& key, const std::string& json) {
        values_->SetString(key, json);
        values_->Save();
    }

    // Puts the bindings together in the order a start-up needs them. A test may pass its own
    // store; without one, the real local store over values_ is used.
    Engine::DI::DiContainer& Build(std::shared_ptr<BaseHandleUserDataServices> store = nullptr) {
        container_ = Engine::DI::DiContainer::Create(Registry());
        Engine::DI::SignalBusInstaller::Install(*container_);
        container_->Bind<ILogService>().To<Tarnwell::Scripts::Utilities::LogService>().AsSingle();
        // Made by hand and kept in store_, so tests can look into its cache while the container
        // hands out the very same object.
        store_ = store ? store : std::make_shared<HandleLocalUserDataServices>(kitLog_, Registry(), *values_);
        container_->Bind<IHandleUserDataServices>().FromInstance(
            std::static_pointer_cast<IHandleUserDataServices>(store_));
        container_->DeclareSignal<UserDataLoadedSignal>();
        // The code under test: it binds the records it finds in this container's registry, so the
        // test records are picked up as real ones would be.
        SkerrinLocalDataInstaller::Install(*container_);
        container_->Start();
        // A plain pointer, good for as long as container_ lives, because the container keeps the
        // bus.
        bus_ = container_->Resolve<Engine::DI::SignalBus>().get();
        return *container_;
    }

    // Returns the running task without waiting, so a test can check whether it ended at once or
    // failed before asking for the result.
    Engine::Async::Task<> Load() { return container_->Resolve<UserDataManager>()->LoadUserData(); }

    // The key is "LD-" and the registered class name, for example "LD-SoundSetting".
    std::shared_ptr<ILocalData> Cached(const std::string& key) { return store_->userDataCache.At(key); }
    template <class T>
    std::shared_ptr<ILocalData> AsRecord(const std::shared_ptr<T>& record) {
        // Brings a record to the base type the cache holds, so that the two pointers can be
        // compared for identity.
        return std::static_pointer_cast<ILocalData>(record);
    }

    // Declared first and so destroyed last. Further down, the temporary folder stands before the
    // store that keeps its file there, so the store is gone before the folder is deleted.
    TemplateTests::TemplateWorld world_;
    Tarnwell::Scripts::Utilities::LogService kitLog_;
    TestSupport::TempFolder temp_;
    std::unique_ptr<Engine::Storage::KeyValueStore> values_;
    std::shared_ptr<Engine::DI::DiContainer> container_;
    std::shared_ptr<BaseHandleUserDataServices> store_;
    Engine::DI::SignalBus* bus_ = nullptr;
};

TEST_F(RecordLoading, TemplateRecordsGoToTheirControllerOnlyAndTheOthersToAnyone) {
    auto& container = Build();

    // Made before anything is read, bound for the controller alone.
    EXPECT_EQ(container.TryResolve<OwnedRecord>(), nullptr);
    const auto owner = container.Resolve<OwnerController>();
    ASSERT_NE(owner->Record, nullptr);
    // Asks on behalf of the controller, which is the one requester the binding accepts. Getting
    // the same object back shows that there is a single record and not a new one for each request.
    EXPECT_EQ(owner->Record.get(),
              container.ResolveFor(TypeIdOf<OwnedRecord>(), TypeIdOf<OwnerController>()).get());
    EXPECT_EQ(container.Resolve<OwnerController>(), owner);

    // The kit's records and a template record without a known controller are
    // shared with anyone; the latter is reported.
    EXPECT_EQ(container.Resolve<SoundSetting>(), container.Resolve<SoundSetting>());
    EXPECT_NE(container.Resolve<OrphanRecord>(), nullptr);
    // The whole error list is compared, so this also proves that the records with a known
    // controller were not reported.
    EXPECT_EQ(
        world_.Console().Messages(Engine::ConsoleLevel::Error),
        std::vector<std::string>{
            "Waring, the local data OrphanRecord has no controller, consider to create new controller"});

    // Controllers are made on first use only.
    EXPECT_EQ(LateController::Made, 0);
    // Binding and resolving must not touch the stored data; the cache fills during the load.
    EXPECT_TRUE(store_->userDataCache.Count() == 0);
}

TEST_F(RecordLoading, StoredValuesReachTheObjectsAlreadyHeldAndThoseAreWhatIsSaved) {
    // Every value differs from what Init or the constructor gives. The stored controller name "x"
    // must not replace the real one.
    Stored("LD-OwnedRecord", R"({"Count":3,"Name":"kept","Items":{"a":1,"b":2},"ControllerType":"x"})");
    Stored("LD-LateRecord", R"({"Stars":5})");
    Stored("LD-OrphanRecord", R"({"Value":11})");
    // Volumes are stored as bare numbers, although the record holds them in observable objects.
    Stored("LD-SoundSetting", R"({"MusicValue":0.5,"SoundValue":0.25})");
    auto& container = Build();

    // What services hold before the load: the controller's record, and the
    // volumes the audio service and the settings toggles follow.
    const auto owner = container.Resolve<OwnerController>();
    // A second pointer to the same record, so the test can tell a record filled in place from one
    // that was swapped for another.
    const auto heldRecord = owner->Record;
    const auto sound = container.Resolve<SoundSetting>();
    // Points to the observable itself. If the load put a new observable into the setting, this one
    // would go silent along with everything subscribed to it.
    const auto heldVolume = sound->SoundValue;
    std::vector<float> heard;
    // Subscribing reports the current value at once, so the list starts with 1.0, the volume
    // before the load.
    auto subscription = heldVolume->Subscribe([&](float value) { heard.push_back(value); });

    int fired = 0;
    bool allInPlaceWhenFired = false;
    bus_->Subscribe<UserDataLoadedSignal>([&] {
        ++fired;
        // Evaluated inside the handler, because listeners start reading records as soon as the
        // signal arrives. A signal fired too early would leave this false even if everything were
        // in place later.
        allInPlaceWhenFired = owner->Record->Count == 3 && LateController::Made == 1 &&
                              container.Resolve<OrphanRecord>()->Value == 11 && heldVolume->Value() == 0.25f;
    });

    // The task is kept so that its completion can be checked before Result(), which would rethrow
    // a failure.
    auto load = Load();
    EXPECT_TRUE(load.IsCompleted()) << "the local store answers at once, so the load ends inside the call";
    load.Result();

    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(allInPlaceWhenFired);
    EXPECT_EQ(owner->Record, heldRecord);
    EXPECT_EQ(heldRecord->Name, "kept");
    // The map keeps the order of the stored text, so the keys are compared as a list.
    EXPECT_EQ(heldRecord->Items.Keys(), (std::vector<std::string>{"a", "b"}));

    // A controller nothing needed yet exists now, holding its stored record.
    ASSERT_EQ(LateController::Made, 1);
    EXPECT_EQ(container.Resolve<LateController>()->Record->Stars, 5);

    // The observable objects are the ones subscribed before: still heard.
    EXPECT_EQ(sound->SoundValue, heldVolume);
    EXPECT_EQ(sound->MusicValue->Value(), 0.5f);
    // Two entries: 1.0 from subscribing and 0.25 from the load. A detour over a default value
    // during the load would show up as a third.
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.25f}));
    // A change made after the load must still reach the old subscriber, which shows the link
    // survived it.
    heldVolume->SetValue(0.0f);
    EXPECT_EQ(heard.back(), 0.0f);

    // The store's cache holds the objects the container hands out, so a save
    // writes what the controllers change.
    EXPECT_EQ(Cached("LD-OwnedRecord"), AsRecord(heldRecord));
    EXPECT_EQ(Cached("LD-LateRecord"), AsRecord(container.Resolve<LateController>()->Record));
    EXPECT_EQ(Cached("LD-OrphanRecord"), AsRecord(container.Resolve<OrphanRecord>()));
    EXPECT_EQ(Cached("LD-SoundSetting"), AsRecord(sound));
    // Changed through the held pointer alone, with no call to the store. 9 appears in no stored
    // text, so finding it after the save proves where it came from.
    heldRecord->Count = 9;
    container.Resolve<IHandleUserDataServices>()->SaveAll().Result();
    EXPECT_NE(values_->GetString("LD-OwnedRecord").find("\"Count\":9"), std::string::npos);
    EXPECT_NE(values_->GetString("LD-SoundSetting").find("\"SoundValue\":0"), std::string::npos);
    EXPECT_NE(values_->GetString("LD-SoundSetting").find("\"MusicValue\":0.5"), std::string::npos);
}

TEST_F(RecordLoading, AFirstStartGivesEveryHeldRecordItsFirstRunValuesAndTheFirstSaveWritesThem) {
    auto& container = Build();
    // Made before the load, so the first-run values have to land in a record that is already in
    // use.
    const auto owner = container.Resolve<OwnerController>();
    Load().Result();

    EXPECT_EQ(owner->Record->Count, 7);  // the first-run values of Init
    std::vector<std::string> keys = store_->userDataCache.Keys();
    std::vector<std::string> expected;
    // The expected keys come from the registry and not from a fixed list, so the kit's records are
    // covered and a new one needs no change here. The order is compared as well.
    for (const auto* type : Velmora::Skerrin::Skerrin::UserData::RecordOwner::RecordClasses(Registry()))
        expected.push_back("LD-" + type->Name);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(Cached("LD-OwnedRecord"), AsRecord(owner->Record));

    // With nothing stored beforehand, the text found below can only come from this save.
    container.Resolve<IHandleUserDataServices>()->SaveAll().Result();
    EXPECT_NE(values_->GetString("LD-OwnedRecord").find("\"Count\":7"), std::string::npos);
    // The controller name is written out with the record, although reading it back has no effect.
    EXPECT_NE(values_->GetString("LD-OwnedRecord")
                  .find("\"ControllerType\":\"LoaderTests.OwnerController, "
                        "LoaderTests\""),
              std::string::npos);
}

TEST_F(RecordLoading, AStoreThatCannotBeReadFaultsTheLoadWithoutTheSignal) {
    // The same bindings over a store whose read throws, which puts the failure at the first step
    // of the load.
    Build(std::make_shared<UnreadableStore>(kitLog_, Registry()));
    int fired = 0;
    bus_->Subscribe<UserDataLoadedSignal>([&] { ++fired; });
    auto load = Load();
    // The load must end and not hang. The call itself does not throw, because the failure travels
    // in the task.
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.IsFaulted());
    // The caller receives the store's own exception type and can still tell a read failure from
    // others.
    EXPECT_THROW(load.Result(), Engine::IOException);
    // Listeners take the signal to mean that the records are in place, so a failed load must stay
    // silent.
    EXPECT_EQ(fired, 0);
    // An empty cache means that no default record takes the place of one that could not be read.
    EXPECT_EQ(store_->userDataCache.Count(), 0u);
}

}  // namespace
}  // namespace UserDataManagerTest

namespace UserDataManagerTest {
namespace {

using namespace Velmora::Skerrin::Skerrin::Models;
using namespace Velmora::Skerrin::Skerrin::Models::Controllers;
namespace fs = std::filesystem;

// The template's own records on the kit's project container, as the
// application composes them.
class TemplateRecordLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the first use of the default store, so the tests write to the temporary
        // folder and not to the user's real data.
        Engine::Storage::Paths::SetDataFolder(temp_ / "data");
        // The real assets are needed because the inventory test reads the item tables from them.
        Engine::Storage::Paths::SetAssetsFolder(fs::path(TAPPEL_SOURCE_ASSETS_DIR));
        Engine::Assets::Resources::ResetForTests();
    }
    void TearDown() override {
        // Ended and released before the default store is reset, so no service is left using a
        // store that is gone.
        if (project_ != nullptr) project_->End();
        project_.reset();
        // The fixture's members are destroyed after TearDown, so the store lets go of its file
        // here, before the temporary folder is removed.
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
        Engine::Storage::Paths::ResetForTests();
        Engine::Assets::Resources::ResetForTests();
        // The sound manager is one object for the whole process, and a volume set by one test
        // would otherwise leak into the next.
        Engine::Audio::SoundManager::Instance().ResetForTests();
    }

    // Writes to the process-wide default store, the one the project reads from, so it has to be
    // called before the load.
    void Stored(const std::string& key, const std::string& json) {
        Engine::Storage::KeyValueStore::Default().SetString(key, json);
        Engine::Storage::KeyValueStore::Default().Save();
    }

    // Puts the project container together: the kit first, then the services, the signals and the
    // records. Start() comes last, when every binding is known.
    Engine::DI::DiContainer& Project() {
        project_ = Engine::DI::DiContainer::Create(TemplateTests::Registry());
        Tarnwell::Scripts::TarnwellInstaller::Install(*project_);
        Core::AnalyticServices::AnalyticServicesInstaller::Install(*project_);
        project_->BindInterfacesAndSelfTo<Velmora::Skerrin::Skerrin::Services::InternetService>().AsCached();
        project_->Bind<Velmora::Skerrin::Skerrin::Services::SkerrinFlyingAnimationController>().AsCached();
        Velmora::Skerrin::Skerrin::Signals::SkerrinDeclareSignalInstaller::Install(*project_);
        SkerrinLocalDataInstaller::Install(*project_);
        project_->Start();
        return *project_;
    }

    TemplateTests::TemplateWorld world_;
    TestSupport::TempFolder temp_;
    std::shared_ptr<Engine::DI::DiContainer> project_;
};

TEST_F(TemplateRecordLoading, StoredSettingsReachTheControllersAndTheAudioServiceKeepsFollowingTheVolumes) {
    // Each stored value is the opposite of the fresh one: vibration goes from on to off and the
    // first-time flag from true to false. An ignored record would therefore be noticed.
    Stored("LD-SkerrinUserSettingData", R"({"IsVibrationEnable":false,"IsFlashLightEnable":true})");
    Stored("LD-SkerrinCommonData", R"({"IsFirstTimeOpenGame":false})");
    Stored("LD-SoundSetting", R"({"MusicValue":1.0,"SoundValue":0.0})");
    auto& project = Project();
    // Taken before the load, as the settings toggles and services take them.
    const auto settings = project.Resolve<SkerrinSettingDataController>();
    const auto common = project.Resolve<SkerrinCommonController>();
    // The fresh values still hold although the text is already stored, so the changes further down
    // are the work of the load.
    EXPECT_TRUE(settings->IsVibrationOn());
    EXPECT_TRUE(common->IsFirstTimeOpenGame());

    int fired = 0;
    project.Resolve<Engine::DI::SignalBus>()->Subscribe<UserDataLoadedSignal>([&] { ++fired; });
    project.Resolve<UserDataManager>()->LoadUserData().Result();
    EXPECT_EQ(fired, 1);

    EXPECT_FALSE(settings->IsVibrationOn());
    EXPECT_FALSE(common->IsFirstTimeOpenGame());
    EXPECT_FALSE(settings->IsSoundOn());
    auto& sound = Engine::Audio::SoundManager::Instance();
    // Nothing here sets the volume by hand. It fell to 0 because the sound manager follows the
    // setting that the load changed.
    EXPECT_EQ(sound.SoundVolume(), 0.0f);
    // Switches the sound from off to on, moving the volume from 0 to 1 through the controller.
    settings->SetSoundOnOff();
    EXPECT_EQ(sound.SoundVolume(), 1.0f) << "the audio service still hears the volume it subscribed to";

    // A record no screen reaches but through its controller.
    EXPECT_EQ(project.TryResolve<SkerrinUserSettingData>(), nullptr);
    // The cache belongs to the base class and not to the interface the container hands out, hence
    // the cast. The container stays the owner.
    const auto* store =
        dynamic_cast<BaseHandleUserDataServices*>(project.Resolve<IHandleUserDataServices>().get());
    ASSERT_NE(store, nullptr);
    // ResolveFor works with type ids, so its result is cast to the concrete record first and from
    // there to the base type the cache uses.
    EXPECT_EQ(store->userDataCache.At("LD-SkerrinUserSettingData"),
              std::static_pointer_cast<ILocalData>(
                  std::static_pointer_cast<SkerrinUserSettingData>(project.ResolveFor(
                      TypeIdOf<SkerrinUserSettingData>(), TypeIdOf<SkerrinSettingDataController>()))));
}

TEST_F(TemplateRecordLoading, AStoredInventoryIsTakenOverAndTheTableLoadExtendsIt) {
    // One gun and one currency, so every further entry seen later must come from the tables.
    // Status 0 is read back as Owned below.
    Stored("LD-SkerrinInventoryData",
           R"({"CategoryToChosenItem":{"Gun":"gun_neon"},)"
           R"("IDToItemData":{"gun_neon":{"Id":"gun_neon","CurrentStatus":0,"RemainingAdsProgress":0}},)"
           R"("IDToCurrencyData":{"Coin":{"Id":"Coin","Value":250,"TotalEarned":300,"MaxValue":-1}}})");
    auto& project = Project();
    // Taken before the load, so the stored inventory has to reach a controller that already
    // exists.
    auto inventory = project.Resolve<SkerrinInventoryDataController>();
    project.Resolve<UserDataManager>()->LoadUserData().Result();

    // The stored entries are the controller's now, before any table is read.
    const auto stored = inventory->InventoryData()->IDToItemData.At("gun_neon");
    EXPECT_EQ(stored->CurrentStatus, SkerrinItemStatus::Owned);
    EXPECT_EQ(inventory->GetCurrencyValue("Coin"), 250);
    // Exactly the stored entry: no table row has been added yet.
    EXPECT_EQ(inventory->InventoryData()->IDToItemData.Count(), 1u);

    auto tables = project.Resolve<::Blueprints::BlueprintReaderManager>()->LoadBlueprint();
    // Reading the tables takes several steps of the loop, so it is pumped to its end. If that
    // fails the test stops, as the checks below would mean nothing.
    ASSERT_TRUE(world_.PumpUntilCompleted(tables));

    // Every item row has an entry now; the stored one kept its object and state.
    const auto& items = inventory->InventoryData()->IDToItemData;
    // Asks for more than one instead of an exact number, so the item table can grow without
    // breaking the test.
    EXPECT_GT(items.Count(), 1u);
    // Reading the tables adds missing entries and leaves existing ones alone. A replaced object
    // would cost the player the owned state.
    EXPECT_EQ(items.At("gun_neon"), stored);
    EXPECT_EQ(stored->CurrentStatus, SkerrinItemStatus::Owned);
    // This id is not in the stored text, so it must have come from a table row.
    EXPECT_TRUE(items.ContainsKey("gun_classic"));
    // The chosen gun is still the stored one, so adding rows did not reset the selection.
    EXPECT_EQ(inventory->GetCurrentItemSelected("Gun"), std::optional<std::string>("gun_neon"));

    // And the next save writes that extended inventory.
    project.Resolve<IHandleUserDataServices>()->SaveAll().Result();
    // The text stored at the start lacked this id, so finding it now shows that the extended map
    // was written and not the old text kept.
    EXPECT_NE(
        Engine::Storage::KeyValueStore::Default().GetString("LD-SkerrinInventoryData").find("gun_classic"),
        std::string::npos);
}

}  // namespace
}  // namespace UserDataManagerTest
