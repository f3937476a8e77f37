#pragma once
// The player's progress on a real project container with the shipped tables:
// the user-data store over SQLite in a temporary folder, the blueprint loader
// reading the packaged texts, the asset library, the object pool, the screen
// flow, the template signals, the flying-item animation and the record
// controllers, each record bound for its controller alone.
//
// Records are made fresh (a first start) or read from a stored JSON text (an
// earlier run), as the user-data loader hands them over. The tables are read
// by LoadTables(), after the inventory controller exists (it gives items their
// starting state on the table-load signal). ShowCoinCounter() puts a root
// canvas with a coin counter on screen for the flying coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintServicesInstaller.hpp"
#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/UIModule/RootUICanvas.hpp"
#include "core/Scripts/UIModule/ScreenFlowInstaller.hpp"
#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Text/Json.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"
#include "template/TemplateAssets.hpp"
#include "tests/engine/Storage/TempFolder.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace ProgressTests {

namespace fs = std::filesystem;
using namespace Velmora::Skerrin::Skerrin;
using namespace Velmora::Skerrin::Skerrin::Models;
using namespace Velmora::Skerrin::Skerrin::Models::Controllers;
using Velmora::Skerrin::Skerrin::Services::SkerrinFlyingAnimationController;
namespace Tables = Velmora::Skerrin::Skerrin::Blueprints;

template <class T>
std::shared_ptr<T> FromStoredText(const std::string& json) {
    auto record = std::static_pointer_cast<T>(
        Engine::Json::DeserializeObject(json, Engine::Reflection::TypeIdOf<T>(), TemplateTests::Registry()));
    EXPECT_NE(record, nullptr) << json;
    return record;
}

template <class T>
std::string ToStoredText(const std::shared_ptr<T>& record) {
    return Engine::Json::SerializeObject(record.get(), Engine::Reflection::TypeIdOf<T>(), TemplateTests::Registry());
}

class ProgressWorld : public ::testing::Test {
protected:
    ProgressWorld() {
        Engine::Storage::Paths::SetDataFolder(temp / "data");
        Engine::Storage::Paths::SetAssetsFolder(fs::path(TAPPEL_SOURCE_ASSETS_DIR));
        Engine::Assets::Resources::ResetForTests();
        Engine::Storage::Files::CreateDirectories(temp / "data");
        // The device's own store (the placeholder ads keep their flag there) opens in this folder.
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
        Tarnwell::Scripts::RegisterCoreAssets();
        ::Skerrin::RegisterTemplateAssets();
    }
    ~ProgressWorld() override {
        if (container) container->End();
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
        Engine::Storage::Paths::ResetForTests();
        Engine::Assets::Resources::ResetForTests();
    }

    // Builds and starts the container around the current records.
    void StartContainer() {
        values = std::make_unique<Engine::Storage::KeyValueStore>(temp / "settings.sqlite");
        store = std::make_shared<Tarnwell::Scripts::Utilities::HandleLocalUserDataServices>(log, ClassRegistry(),
                                                                                             *values);
        container = Engine::DI::DiContainer::Create(ClassRegistry());
        Engine::DI::SignalBusInstaller::Install(*container);
        container->Bind<Tarnwell::Scripts::Utilities::ILogService>().FromInstance(
            std::shared_ptr<Tarnwell::Scripts::Utilities::ILogService>(&log, [](auto*) {}));
        container->Bind<Tarnwell::Scripts::Utilities::IHandleUserDataServices>().FromInstance(store);
        auto config = std::make_shared<::Blueprints::BlueprintConfig>();
        config->OnEnable();
        auto orrin = std::make_shared<Tarnwell::Scripts::Models::OrrinConfig>();
        orrin->gameConfigs = {config};
        orrin->RefreshData();
        container->Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin);
        container->Bind<Tarnwell::Scripts::AssetLibrary::IGameAssets>().FromInstance(
            std::shared_ptr<Tarnwell::Scripts::AssetLibrary::IGameAssets>(&gameAssets, [](auto*) {}));
        container->Bind<Tarnwell::Scripts::Utilities::ObjectPoolManager>().AsSingle().NonLazy();
        ::Blueprints::BlueprintServicesInstaller::Install(*container);
        Tarnwell::Scripts::UIModule::ScreenFlowInstaller::Install(*container);
        Signals::SkerrinDeclareSignalInstaller::Install(*container);
        BindRecords();
        container->Bind<SkerrinFlyingAnimationController>().AsCached().NonLazy();
        container->Bind<SkerrinInventoryDataController>().AsCached();
        container->Bind<SkerrinLevelDataController>().AsCached();
        BindMore(*container);
        container->Start();
        bus = &*container->Resolve<Engine::DI::SignalBus>();
        bus->Subscribe<Signals::UpdateCurrencySignal>(
            [this](const Signals::UpdateCurrencySignal& signal) { currencyChanges.push_back(signal); });
    }
    // For fixtures that add services of their own.
    virtual void BindMore(Engine::DI::DiContainer&) {}
    // For fixtures that add classes of their own.
    virtual Engine::Reflection::TypeRegistry& ClassRegistry() { return TemplateTests::Registry(); }

    void BindRecords() {
        container->Bind<SkerrinInventoryData>().FromInstance(inventoryRecord).WhenInjectedInto<SkerrinInventoryDataController>();
        container->Bind<SkerrinUserLevelData>().FromInstance(levelRecord).WhenInjectedInto<SkerrinLevelDataController>();
    }

    // Starts with the records as they are, makes the inventory controller, then reads the tables.
    void Start() {
        StartContainer();
        Inventory();
        LoadTables();
    }

    void LoadTables() {
        auto load = container->Resolve<::Blueprints::BlueprintReaderManager>()->LoadBlueprint();
        ASSERT_TRUE(world.PumpUntilCompleted(load));
        ASSERT_TRUE(load.IsSucceeded());
    }

    SkerrinInventoryDataController& Inventory() { return *container->Resolve<SkerrinInventoryDataController>(); }
    SkerrinLevelDataController& Levels() { return *container->Resolve<SkerrinLevelDataController>(); }
    template <class T>
    T& Table() {
        return *container->Resolve<T>();
    }

    // A root canvas with a coin counter under it, handed to the screen manager.
    Scenes::SkerrinCurrencyView* ShowCoinCounter() {
        auto* canvas = Engine::UI::DefaultControls::CreateCanvas("Canvas");
        rootCanvas = canvas->GetGameObject()->AddComponent<Tarnwell::Scripts::UIModule::RootUICanvas>();
        container->Resolve<Tarnwell::Scripts::UIModule::ScreenManager>()->SetRootUICanvas(rootCanvas);
        auto* counter = Engine::UI::DefaultControls::CreateUIObject("Coins", canvas->GetTransform());
        counter->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({300.0f, 800.0f});
        auto* view = counter->AddComponent<Scenes::SkerrinCurrencyView>();
        view->currencyId = "Coin";
        return view;
    }
    // A button-sized rectangle on the root canvas (ShowCoinCounter first, or none).
    Engine::RectTransform* Button() {
        Engine::Transform* parent = rootCanvas != nullptr ? rootCanvas->GetTransform() : nullptr;
        auto* button = Engine::UI::DefaultControls::CreateUIObject("Button", parent);
        auto* rect = button->GetComponent<Engine::RectTransform>();
        rect->SetSizeDelta({200.0f, 80.0f});
        return rect;
    }
    // Flying items still out of their pool.
    int ItemsInTheAir() {
        auto& pools = *container->Resolve<Tarnwell::Scripts::Utilities::ObjectPoolManager>();
        auto handle = gameAssets.LoadAssetAsync<Engine::GameObject>(SkerrinFlyingAnimationController::DefaultItemKey);
        Engine::GameObject* source = handle.IsDone() ? static_cast<Engine::GameObject*>(handle.Result()) : nullptr;
        return source != nullptr ? pools.CountSpawned(source) : 0;
    }
    std::vector<std::string> Errors() {
        return world.Engine().Console().Messages(Engine::ConsoleLevel::Error);
    }

    TemplateTests::TemplateWorld world;
    TestSupport::TempFolder temp;
    Tarnwell::Scripts::Utilities::LogService log;
    Tarnwell::Scripts::AssetLibrary::GameAssets gameAssets;
    std::unique_ptr<Engine::Storage::KeyValueStore> values;
    std::shared_ptr<Tarnwell::Scripts::Utilities::HandleLocalUserDataServices> store;
    std::shared_ptr<Engine::DI::DiContainer> container;
    Engine::DI::SignalBus* bus = nullptr;
    Tarnwell::Scripts::UIModule::RootUICanvas* rootCanvas = nullptr;

    std::shared_ptr<SkerrinInventoryData> inventoryRecord = std::make_shared<SkerrinInventoryData>();
    std::shared_ptr<SkerrinUserLevelData> levelRecord = std::make_shared<SkerrinUserLevelData>();
    std::vector<Signals::UpdateCurrencySignal> currencyChanges;
};

}  // namespace ProgressTests
