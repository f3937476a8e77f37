#pragma once
// The screens of the template's main scene on a started project: the screen
// fixture's kit, analytics and sounds, plus the shipped tables, the player's
// records with their inventory and level controllers, and the ads facade over
// a scripted ad back-end (by default a rewarded ad is ready and completes at
// once; a test can make it not ready). The template's view templates are the
// ones built by code.
#include <memory>

#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "template/Models/Controllers/SkerrinAdsController.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Models/SkerrinAdsData.hpp"
#include "template/Models/SkerrinInventoryData.hpp"
#include "template/Models/SkerrinUserLevelData.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"
#include "tests/template/AdsTestSupport.hpp"
#include "tests/template/Scenes/ScreenTestSupport.hpp"

namespace MainScreenTests {

using namespace ScreenTests;
namespace Models = Sk::Models;
namespace Controllers = Sk::Models::Controllers;
using LevelStatus = Models::LevelData::Status;
using UIModule::IScreenPresenter;

class MainScreenFixture : public ScreenFixture {
protected:
    MainScreenFixture() {
        extraBindings = [this](DI::DiContainer& container) { BindProgressAndAds(container); };
    }

    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) {
            for (const auto& line : engine.Console().Messages(ConsoleLevel::Error)) std::cerr << "ERR " << line << "\n";
            return;
        }
        auto load = project->Resolve<::Blueprints::BlueprintReaderManager>()->LoadBlueprint();
        Run(load);
        ASSERT_TRUE(load.IsSucceeded());
        audio->ClearCalls();
    }

    void BindProgressAndAds(DI::DiContainer& container) {
        Sk::Signals::SkerrinDeclareSignalInstaller::Install(container);
        ::Core::AdsServices::Signals::ForEachAdSignal(
            [&container]<class TSignal>() { container.DeclareSignal<TSignal>(); });
        container.Bind<Models::SkerrinInventoryData>().FromInstance(inventoryRecord);
        container.Bind<Models::SkerrinUserLevelData>().FromInstance(levelRecord);
        container.Bind<Models::SkerrinAdsData>().FromInstance(std::make_shared<Models::SkerrinAdsData>());
        container.Bind<Sk::Services::SkerrinFlyingAnimationController>().AsCached();
        container.Bind<Controllers::SkerrinInventoryDataController>().AsCached().NonLazy();
        container.Bind<Controllers::SkerrinLevelDataController>().AsCached();
        container.Bind<Controllers::SkerrinAdsController>().AsCached();
        container.Bind<::Core::AdsServices::AdServicesConfig>().AsCached();
        container.Bind<::Core::AdsServices::IAdServices>().FromInstance(ads);
        container.Bind<::Core::AdsServices::IAOAAdService>().To<::Core::AdsServices::DummyAOAAdServiceIml>().AsCached();
        container.Bind<::Core::AdsServices::IBackFillAdsService>()
            .To<::Core::AdsServices::DummyIBackFillService>()
            .AsCached();
        container.BindInterfacesAndSelfTo<Sk::ThirdPartyServices::SkerrinAdServiceWrapper>().AsCached();
    }

    Controllers::SkerrinInventoryDataController& Inventory() {
        return *project->Resolve<Controllers::SkerrinInventoryDataController>();
    }
    Controllers::SkerrinLevelDataController& Levels() {
        return *project->Resolve<Controllers::SkerrinLevelDataController>();
    }
    // Puts the player at `current` with the levels below it in the given states.
    void Progress(int current, std::initializer_list<std::pair<int, LevelStatus>> levels) {
        for (auto [level, status] : levels) {
            Levels().GetLevelData(level)->LevelStatus = status;
            if (status == LevelStatus::Passed) Levels().GetLevelData(level)->StarCount = 3;
        }
        levelRecord->CurrentLevel = current;
    }
    void SetCoins(int coins) { Inventory().UpdateCurrency(coins); }

    bool IsInteractable(const UI::Button* button) const { return button != nullptr && button->IsInteractable(); }
    std::string Text(const UI::Text* text) const { return text != nullptr ? text->GetText() : "<none>"; }

    std::vector<std::string> adCalls;
    std::shared_ptr<TemplateTests::ScriptedAds> ads = std::make_shared<TemplateTests::ScriptedAds>(adCalls);
    std::shared_ptr<Models::SkerrinInventoryData> inventoryRecord = std::make_shared<Models::SkerrinInventoryData>();
    std::shared_ptr<Models::SkerrinUserLevelData> levelRecord = std::make_shared<Models::SkerrinUserLevelData>();
};

}  // namespace MainScreenTests
