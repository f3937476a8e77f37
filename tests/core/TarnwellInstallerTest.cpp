// The kit's root installer: what it binds, in which order and how eagerly, and
// a project container built by it that loads the packaged data tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/CoreTypes.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "core/Scripts/Blueprints/Loading/PreProcessBlueprintMobile.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Models/PlayerState.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/TarnwellInstaller.hpp"
#include "core/Scripts/UIModule/ImageLoader/LoadImageHelper.hpp"
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupUIView.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionContext.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionServices.hpp"
#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/Utilities/ApplicationServices/ApplicationPauseSignal.hpp"
#include "core/Scripts/Utilities/ApplicationServices/Fps.hpp"
#include "core/Scripts/Utilities/ApplicationServices/MinimizeAppService.hpp"
#include "core/Scripts/Utilities/ApplicationServices/UpdateTimeAfterFocusSignal.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Net/LoopbackServer.hpp"
#include "tests/core/Models/ShippedGameConfigs.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace RootInstallerTests {

// Row of the Items table. The field names match the CSV header "Id,Price" that SetUp writes, so
// the line "shield,20" becomes Id "shield" and Price 20, which the table test looks up again.
struct ItemRow {
    std::string Id;
    int Price = 0;
    TAPPEL_FIELDS(ItemRow, TAPPEL_FIELD(Id), TAPPEL_FIELD(Price))
};

// Row keyed by a number instead of text, so the packaged-table test covers an int key as well as a
// string key.
struct LevelRow {
    int Level = 0;
    std::string Prefab;
    TAPPEL_FIELDS(LevelRow, TAPPEL_FIELD(Level), TAPPEL_FIELD(Prefab))
};

// The readers add no members; they exist as separate classes so that each table can be registered,
// bound and resolved under its own type. The first template argument is the key type and matches
// the row's first field.
class ItemTable : public Blueprints::GenericBlueprintReaderByRow<std::string, ItemRow> {};
class LevelTable : public Blueprints::GenericBlueprintReaderByRow<int, LevelRow> {};

}  // namespace RootInstallerTests

namespace TarnwellInstallerTest {
namespace {

using namespace RootInstallerTests;
using namespace Tarnwell::Scripts;
using namespace Tarnwell::Scripts::Utilities;
using Engine::DI::BindingSummary;
using Engine::DI::DiContainer;
using Engine::DI::Scope;
using Engine::Reflection::TypeId;
using Engine::Reflection::TypeIdOf;
namespace Files = Engine::Storage::Files;

// Both statics are set up on the first call and shared by the tests of this process, so the types
// are registered once, not once per test. The registry must stay declared before the flag, because
// the flag's initializer fills it. The engine's types go in first, then the kit's, then the two
// test tables.
Engine::Reflection::TypeRegistry& Registry() {
    static Engine::Reflection::TypeRegistry registry;
    static const bool registered = [] {
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder module(registry, "Tests");
        module.Class<ItemRow>("ItemRow", "RootInstallerTests");
        module.Class<LevelRow>("LevelRow", "RootInstallerTests");
        // The attribute's "Items" is the table's data name: SetUp writes the matching file as
        // BlueprintData/Items.csv. If one of the two changes, the other has to follow.
        Blueprints::RegisterBlueprintTable<ItemTable>(module, registry, "ItemTable", "RootInstallerTests")
            .Attribute(Blueprints::BlueprintReaderAttribute{"Items"});
        Blueprints::RegisterBlueprintTable<LevelTable>(module, registry, "LevelTable", "RootInstallerTests")
            .Attribute(Blueprints::BlueprintReaderAttribute{"Levels"});
        return true;
    }();
    (void)registered;
    return registry;
}

// Gives each test its own data and assets folders and a small kit configuration, then clears the
// process-wide state in TearDown. Tests call Project() themselves, so they can still change
// folders or register readers before the container is built.
class RootInstaller : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Async::Dispatcher::SetMainThread();
        Blueprints::CsvUtils::UseRegistry(Registry());
        // The folders are redirected before any container is built, so the kit reads the files
        // written below and not those of the real application.
        Engine::Storage::Paths::SetDataFolder(temp_ / "data");
        Engine::Storage::Paths::SetAssetsFolder(temp_ / "assets");
        Engine::Assets::Resources::ResetForTests();
        Files::CreateDirectories(temp_ / "data");
        // The record's per-game entries are told apart by "$type". Resource mode is switched on
        // here because the tables below are written as resources; the table test checks that the
        // flag arrives.
        Resource("GameConfigs/OrrinConfig.json", R"({"gameName": "Tappel", "gameConfigs": [
            {"$type": "BlueprintConfig", "currentBlueprintVersion": "1.0", "isResourceMode": true}]})");
        Resource("BlueprintData/Items.csv", "Id,Price\nsword,10\nshield,20\n");
        Resource("BlueprintData/Levels.csv", "Level,Prefab\n1,Level_1\n2,Level_2\n");
    }
    void TearDown() override {
        // The container is ended before it is released, and before the stores, paths and sound
        // manager that its services may use are reset. A test that has already called End()
        // reaches this second call too, so End() has to accept being repeated.
        if (project_ != nullptr) project_->End();
        project_.reset();
        // These resets are on statics that outlive the fixture. Without them the next test could
        // see this test's stored values or a path into a deleted temporary folder.
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
        Engine::Storage::Paths::ResetForTests();
        Engine::Assets::Resources::ResetForTests();
        Engine::Audio::SoundManager::Instance().ResetForTests();
    }

    // Takes a path relative to the Resources folder and creates the missing parent folders first,
    // since writing a file does not create them. The location is built from temp_ directly, so it
    // does not follow a later SetAssetsFolder call.
    void Resource(const std::string& path, const std::string& text) {
        const auto file = temp_ / "assets/Resources" / path;
        Files::CreateDirectories(file.parent_path());
        Files::WriteAllText(file, text);
    }

    // The project container as the game's project context builds it: the kit
    // first, then what the template binds that the kit's services take (the
    // shared sound settings record).
    DiContainer& Project() {
        // The fixture keeps the owning pointer, so the returned reference is valid until TearDown
        // or another call of Project(). The container is returned unstarted: tests inspect
        // bindings or subscribe first and call Start() themselves.
        project_ = DiContainer::Create(Registry());
        TarnwellInstaller::Install(*project_);
        project_->Bind<Models::SoundSetting>().FromInstance(soundSetting_).AsSingle();
        return *project_;
    }

    // The first binding of this container that answers `contract`.
    static std::ptrdiff_t IndexOf(const std::vector<BindingSummary>& bindings, TypeId contract) {
        // A binding with several contracts is found under each of them; the audio service, for
        // example, answers to its interface and to the initialise and dispose interfaces. The
        // result is signed so that -1 can stand for "not bound".
        const auto found =
            std::find_if(bindings.begin(), bindings.end(), [contract](const BindingSummary& b) {
                return std::find(b.Contracts.begin(), b.Contracts.end(), contract) != b.Contracts.end();
            });
        return found == bindings.end() ? -1 : found - bindings.begin();
    }

    // Members are destroyed in reverse order, so the container goes first and the engine last.
    // Keep that order when adding a member that the container's services use.
    Engine::Testing::HeadlessEngine engine_;
    TestSupport::TempFolder temp_;
    // Held by the fixture and bound as an existing instance, so the container shares this record
    // instead of making one.
    std::shared_ptr<Models::SoundSetting> soundSetting_ = std::make_shared<Models::SoundSetting>();
    std::shared_ptr<DiContainer> project_;
};

TEST_F(RootInstaller, BindsTheKitServicesInOrderThenTheSubInstallersInOrder) {
    DiContainer& project = Project();
    const std::vector<BindingSummary> bindings = project.Bindings();

    // The root's own steps: contracts, object, scope and eagerness.
    struct Step {
        // Compared as a whole vector, so the order of the contracts counts as well as their
        // presence.
        std::vector<TypeId> Contracts;
        TypeId Object;
        Scope BindScope;
        bool NonLazy;
    };
    // The ten entries stand in the order in which the installer must bind them; entry i is
    // compared with binding i. A new binding in the root installer needs its entry at the same
    // position here.
    const std::vector<Step> steps = {
        {{TypeIdOf<Engine::DI::SignalBus>()}, TypeIdOf<Engine::DI::SignalBus>(), Scope::Single, false},
        {{TypeIdOf<Models::OrrinConfig>()}, TypeIdOf<Models::OrrinConfig>(), Scope::Single, true},
        {{TypeIdOf<AssetLibrary::IGameAssets>()}, TypeIdOf<AssetLibrary::GameAssets>(), Scope::Cached, false},
        {{TypeIdOf<ObjectPoolManager>()}, TypeIdOf<ObjectPoolManager>(), Scope::Cached, true},
        {{TypeIdOf<IAudioService>(), TypeIdOf<Engine::DI::IInitializable>(),
          TypeIdOf<Engine::DI::IDisposable>()},
         TypeIdOf<AudioService>(),
         Scope::Cached,
         true},
        {{TypeIdOf<ILogService>()}, TypeIdOf<LogService>(), Scope::Single, true},
        {{TypeIdOf<IHandleUserDataServices>()},
         TypeIdOf<HandleLocalUserDataServices>(),
         Scope::Cached,
         false},
        {{TypeIdOf<Models::PlayerState>()}, TypeIdOf<Models::PlayerState>(), Scope::Cached, false},
        {{TypeIdOf<Fps>()}, TypeIdOf<Fps>(), Scope::Cached, true},
        {{TypeIdOf<UIModule::LoadImageHelper>()},
         TypeIdOf<UIModule::LoadImageHelper>(),
         Scope::Cached,
         false},
    };
    // Fatal on purpose: the loop below indexes bindings with the positions of steps. Strictly
    // greater, because the sub-installers must add bindings of their own.
    ASSERT_GT(bindings.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Adds the step number, counted from 1, and the type's name to a failure, as the bare type
        // ids would be hard to tell apart.
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + project.TypeName(steps[i].Object));
        EXPECT_EQ(bindings[i].Contracts, steps[i].Contracts);
        EXPECT_EQ(bindings[i].ObjectType, steps[i].Object);
        EXPECT_EQ(bindings[i].BindScope, steps[i].BindScope);
        EXPECT_EQ(bindings[i].NonLazy, steps[i].NonLazy);
        // The i > 0 exempts the signal bus at index 0: the installer already declares signals on
        // it, so it may have an instance before the start.
        EXPECT_FALSE(bindings[i].HasInstance && i > 0) << "made before the container started";
    }
    // The sub-installers follow, each binding after the one before it:
    // blueprint services, screen flow, application services, queued actions.
    const auto blueprints = IndexOf(bindings, TypeIdOf<Blueprints::PreProcessBlueprintMobile>());
    // One type from each sub-installer marks where its block lies in the binding list.
    const auto screenFlow = IndexOf(bindings, TypeIdOf<UIModule::SceneDirector>());
    const auto applicationServices = IndexOf(bindings, TypeIdOf<MinimizeAppService>());
    // The root's steps fill indices 0 to 9, so the first blueprint binding has to be at index 10
    // with nothing in between.
    EXPECT_EQ(blueprints, static_cast<std::ptrdiff_t>(steps.size()));
    EXPECT_LT(blueprints, IndexOf(bindings, TypeIdOf<ItemTable>()));
    EXPECT_LT(IndexOf(bindings, TypeIdOf<LevelTable>()), screenFlow);
    EXPECT_LT(screenFlow, IndexOf(bindings, TypeIdOf<UIModule::ScreenManager>()));
    EXPECT_LT(IndexOf(bindings, TypeIdOf<UIModule::ScreenManager>()), applicationServices);
    const auto queuedActions = IndexOf(bindings, TypeIdOf<UIModule::GameQueueActionServices>());
    // From here the positions are exact. If the minimise service is at index n, the queued-action
    // service is at n + 1, its context at n + 2 and the sound settings at n + 3.
    EXPECT_EQ(queuedActions, applicationServices + 1);
    EXPECT_EQ(IndexOf(bindings, TypeIdOf<UIModule::GameQueueActionContext>()), queuedActions + 1);
    EXPECT_EQ(bindings[static_cast<std::size_t>(queuedActions)].BindScope, Scope::Cached);
    EXPECT_FALSE(bindings[static_cast<std::size_t>(queuedActions)].NonLazy);
    // The template's record binding came after the whole kit.
    EXPECT_EQ(IndexOf(bindings, TypeIdOf<Models::SoundSetting>()), queuedActions + 2);
    // With the sound settings at queuedActions + 2 as the last index, the size is one more. This
    // catches a binding appended after them.
    EXPECT_EQ(static_cast<std::ptrdiff_t>(bindings.size()), queuedActions + 3);

    // The bus came first; the user-data signal is declared before any
    // sub-installer declares its own, and theirs follow in installer order.
    const std::vector<TypeId> signals = project.LocalSignalBus()->DeclaredSignals();
    // Compared as a complete list, so an added, missing or moved signal fails. The container has
    // not been started here, so the declarations must come from the installing alone.
    const std::vector<TypeId> expected = {
        TypeIdOf<UserDataLoadedSignal>(),
        TypeIdOf<Blueprints::LoadBlueprintDataSucceedSignal>(),
        TypeIdOf<Blueprints::LoadBlueprintDataProgressSignal>(),
        TypeIdOf<Blueprints::ReadBlueprintProgressSignal>(),
        TypeIdOf<UIModule::StartLoadingNewSceneSignal>(),
        TypeIdOf<UIModule::FinishLoadingNewSceneSignal>(),
        TypeIdOf<UIModule::ScreenCloseSignal>(),
        TypeIdOf<UIModule::ScreenShowSignal>(),
        TypeIdOf<UIModule::ScreenHideSignal>(),
        TypeIdOf<UIModule::ManualInitScreenSignal>(),
        TypeIdOf<UIModule::ScreenSelfDestroyedSignal>(),
        TypeIdOf<UIModule::PopupShowedSignal>(),
        TypeIdOf<UIModule::PopupHiddenSignal>(),
        TypeIdOf<UIModule::PopupBlurBgShowedSignal>(),
        TypeIdOf<ApplicationPauseSignal>(),
        TypeIdOf<UpdateTimeAfterFocusSignal>(),
    };
    EXPECT_EQ(signals, expected);
}

TEST_F(RootInstaller, EagerServicesExistAtStartTheOthersOnFirstInjection) {
    DiContainer& project = Project();
    // The kit's assets are in the catalog before anything can load them; a
    // second registration adds nothing and is no error.
    EXPECT_TRUE(Engine::Assets::AssetCatalog::Contains(AudioService::AudioSourceKey));
    EXPECT_TRUE(Engine::Assets::AssetCatalog::Contains(UIModule::NotificationPopupUIView::TemplateKey));
    EXPECT_NO_THROW(RegisterCoreAssets());

    project.Start();
    // Takes a new summary on each call, because one taken earlier would not show instances made
    // since. It also gives false for a contract that is not bound at all.
    auto made = [&project](TypeId contract) {
        const auto bindings = project.Bindings();
        const auto index = IndexOf(bindings, contract);
        return index >= 0 && bindings[static_cast<std::size_t>(index)].HasInstance;
    };
    // Nothing has asked for these.
    EXPECT_TRUE(made(TypeIdOf<Models::OrrinConfig>()));
    EXPECT_TRUE(made(TypeIdOf<ObjectPoolManager>()));
    EXPECT_TRUE(made(TypeIdOf<IAudioService>()));
    EXPECT_TRUE(made(TypeIdOf<ILogService>()));
    EXPECT_TRUE(made(TypeIdOf<Fps>()));
    // These statics are how code outside the container reaches the two services; they are set by
    // the start and cleared by End(), as the last lines check.
    EXPECT_NE(ObjectPoolManager::Instance(), nullptr);
    EXPECT_NE(AudioService::Instance(), nullptr);
    ASSERT_EQ(Engine::Object::FindObjectsOfType<Fps>(true).size(), 1u);
    // The record was loaded with its enable hook: its per-game entries are mapped.
    EXPECT_TRUE(project.Resolve<Models::OrrinConfig>()->HasGameConfig<Blueprints::BlueprintConfig>());

    // Lazy: PlayerState, the image loader and the queued-action service wait
    // for their first injection. (The asset library and the user-data store
    // are lazy too, but the eager pool manager, audio service and minimise
    // service inject them at start.)
    EXPECT_FALSE(made(TypeIdOf<UIModule::LoadImageHelper>()));
    EXPECT_FALSE(made(TypeIdOf<UIModule::GameQueueActionServices>()));
    EXPECT_FALSE(made(TypeIdOf<Models::PlayerState>()));
    // The first Resolve makes the object and the second returns the same one, which is what the
    // Cached scope in the first test's table promises.
    auto state = project.Resolve<Models::PlayerState>();
    EXPECT_TRUE(made(TypeIdOf<Models::PlayerState>()));
    EXPECT_EQ(project.Resolve<Models::PlayerState>(), state);

    // The audio service is reached by its interface only.
    EXPECT_EQ(project.Resolve<IAudioService>().get(), static_cast<IAudioService*>(AudioService::Instance()));
    EXPECT_EQ(project.TryResolve<AudioService>(), nullptr);

    // Ended here and not left to TearDown, so that the cleared statics can be checked.
    project.End();
    EXPECT_EQ(AudioService::Instance(), nullptr);
    EXPECT_EQ(ObjectPoolManager::Instance(), nullptr);
}

TEST_F(RootInstaller, TheProjectContainerLoadsThePackagedTables) {
    DiContainer& project = Project();
    int succeeded = 0;
    // Subscribed before the start, so that a success signal sent during Start() would be counted
    // too and the expected count of 1 covers the whole run.
    project.Resolve<Engine::DI::SignalBus>()->Subscribe<Blueprints::LoadBlueprintDataSucceedSignal>(
        [&succeeded] { ++succeeded; });
    project.Start();

    // The blueprint settings are the record's own entry, enabled on load.
    auto config = project.Resolve<Blueprints::BlueprintConfig>();
    // Fatal because the lines below dereference it. The comparison after it requires the container
    // to hand out the record's own entry and not a separate copy.
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, project.Resolve<Models::OrrinConfig>()->GetGameConfig<Blueprints::BlueprintConfig>());
    EXPECT_TRUE(config->IsResourceMode());
    // The JSON from SetUp does not contain this path, so it has to be filled in while loading.
    // Comparing as paths and not as text keeps separator differences out of it.
    EXPECT_EQ(std::filesystem::path(config->persistentDataPath),
              Engine::Storage::Paths::PersistentDataFolder());

    // The load is asynchronous, so the test pumps until the task is complete; only then are the
    // success count and the tables' rows meaningful.
    auto task = project.Resolve<Blueprints::BlueprintReaderManager>()->LoadBlueprint();
    ASSERT_TRUE(TestSupport::PumpUntilCompleted(task));
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(succeeded, 1);
    // Reads one row per table by its key, text for items and a number for levels, to show that
    // both key types are parsed.
    EXPECT_EQ(project.Resolve<ItemTable>()->GetDataById("shield")->Price, 20);
    EXPECT_EQ(project.Resolve<LevelTable>()->GetDataById(2)->Prefab, "Level_2");
    EXPECT_TRUE(engine_.Console().Contains("[BlueprintReader] All blueprint are loaded"));
}

TEST_F(RootInstaller, TheShippedKitConfigurationListsTheBlueprintSettings) {
    Engine::Storage::Paths::SetAssetsFolder(TAPPEL_SOURCE_ASSETS_DIR);
    CoreTests::RegisterOuterLayerGameConfigs();
    DiContainer& project = Project();
    project.Start();
    auto config = project.Resolve<Blueprints::BlueprintConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->IsResourceMode());
    // The trailing slash belongs to the expected value.
    EXPECT_EQ(config->ResourceBlueprintPath(), "BlueprintData/");
    EXPECT_FALSE(engine_.Console().Contains("Don't find any game config"));
}

}  // namespace
}  // namespace TarnwellInstallerTest
