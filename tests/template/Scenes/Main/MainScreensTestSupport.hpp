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

// Its bodies live in MainScreensTestSupport.cpp, compiled once.
class MainScreenFixture : public ScreenFixture {
protected:
    MainScreenFixture();
    ~MainScreenFixture() override;

    void SetUp() override;

    void BindProgressAndAds(DI::DiContainer& container);

    Controllers::SkerrinInventoryDataController& Inventory();
    Controllers::SkerrinLevelDataController& Levels();
    // Puts the player at `current` with the levels below it in the given states.
    void Progress(int current, std::initializer_list<std::pair<int, LevelStatus>> levels);
    void SetCoins(int coins) { Inventory().UpdateCurrency(coins); }

    bool IsInteractable(const UI::Button* button) const { return button != nullptr && button->IsInteractable(); }
    std::string Text(const UI::Text* text) const { return text != nullptr ? text->GetText() : "<none>"; }

    std::vector<std::string> adCalls;
    std::shared_ptr<TemplateTests::ScriptedAds> ads = std::make_shared<TemplateTests::ScriptedAds>(adCalls);
    std::shared_ptr<Models::SkerrinInventoryData> inventoryRecord = std::make_shared<Models::SkerrinInventoryData>();
    std::shared_ptr<Models::SkerrinUserLevelData> levelRecord = std::make_shared<Models::SkerrinUserLevelData>();
};

}  // namespace MainScreenTests
