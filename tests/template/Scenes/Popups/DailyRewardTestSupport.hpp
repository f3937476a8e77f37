#pragma once
// The daily calendar on the main-scene project: the shipped tables (seven
// days of coins), the player's records, the daily-reward record with its
// controller on a controlled device clock, the feature flags, the placeholder
// notification service and a fresh device settings store. The popup's
// openings are recorded from PopupShowedSignal.
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Text/Clock.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigDummyManager.hpp"
#include "template/Installers/SkerrinFeatureConfig.hpp"
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"
#include "template/Scenes/Popups/SkerrinDailyRewardPopupPresenter.hpp"
#include "template/Services/DummyNotificationService.hpp"
#include "template/Services/InternetService.hpp"
#include "tests/template/Scenes/Main/MainScreensTestSupport.hpp"

namespace DailyRewardTests {

using namespace MainScreenTests;
using Models::RewardStatus;
using Sk::Scenes::Popups::SkerrinDailyRewardItemView;
using Sk::Scenes::Popups::SkerrinDailyRewardPopupModel;
using Sk::Scenes::Popups::SkerrinDailyRewardPopupPresenter;

class DailyRewardFixture : public MainScreenFixture {
protected:
    DailyRewardFixture() {
        extraBindings = [this](DI::DiContainer& container) {
            BindProgressAndAds(container);
            BindDaily(container);
            if (moreBindings) moreBindings(container);
        };
        Engine::Clock::Set(clock);
    }
    ~DailyRewardFixture() override { Engine::Clock::Reset(); }

    void SetUp() override {
        // The settings store opens in this test's folder on first use.
        Storage::KeyValueStore::ResetDefaultForTests();
        MainScreenFixture::SetUp();
        bus->Subscribe<UIModule::PopupShowedSignal>([this](const UIModule::PopupShowedSignal& signal) {
            if (auto* popup = dynamic_cast<SkerrinDailyRewardPopupPresenter*>(signal.ScreenPresenter))
                openings.push_back(popup);
        });
    }
    void TearDown() override {
        MainScreenFixture::TearDown();
        Storage::KeyValueStore::ResetDefaultForTests();
    }

    void BindDaily(DI::DiContainer& container) {
        container.Bind<Sk::Services::IInternetService>().To<Sk::Services::InternetService>().AsCached();
        container.Bind<Models::SkerrinDailyRewardData>()
            .FromInstance(dailyRecord)
            .WhenInjectedInto<Controllers::SkerrinDailyRewardController>();
        container.Bind<Controllers::SkerrinDailyRewardController>().AsCached();
        container.Bind<::ServiceImplementation::FireBaseRemoteConfig::IRemoteConfig>()
            .To<::ServiceImplementation::FireBaseRemoteConfig::FirebaseRemoteConfigDummyManager>()
            .AsCached();
        container.Bind<Sk::SkerrinFeatureConfig>().AsCached();
        container.Bind<Sk::Services::INotificationService>().To<Sk::Services::DummyNotificationService>().AsCached();
    }

    Controllers::SkerrinDailyRewardController& Daily() {
        return *project->Resolve<Controllers::SkerrinDailyRewardController>();
    }
    // The week's statuses, day 1 first; the last unlock was an hour ago.
    void Days(std::vector<RewardStatus> statuses) {
        dailyRecord->RewardStatus = std::move(statuses);
        dailyRecord->LastRewardedDate = DateTime::Now() - TimeSpan::FromHours(1);
    }

    SkerrinDailyRewardPopupPresenter* OpenPopup(std::shared_ptr<SkerrinDailyRewardPopupModel> model = nullptr) {
        if (model == nullptr) model = std::make_shared<SkerrinDailyRewardPopupModel>();
        auto* popup = Open<SkerrinDailyRewardPopupPresenter>(std::move(model));
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // The cell showing the day (1-based), once the grid shows it.
    SkerrinDailyRewardItemView* Cell(SkerrinDailyRewardPopupPresenter& popup, int day) {
        auto* presenter = popup.View->dailyRewardAdapter->GetPresenterAtIndex(day - 1);
        return presenter != nullptr ? presenter->View() : nullptr;
    }
    static bool Shown(const Engine::Ref<UI::Button>& button) { return button && button->GetGameObject()->ActiveSelf(); }
    int LogLines(const std::string& part) {
        int count = 0;
        for (const std::string& line : engine.Console().Messages()) count += line.find(part) != std::string::npos;
        return count;
    }

    ProjectBindings moreBindings;
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(DateTime(2026, 3, 10, 9, 0, 0, Engine::DateTimeKind::Local));
    std::shared_ptr<Models::SkerrinDailyRewardData> dailyRecord = std::make_shared<Models::SkerrinDailyRewardData>();
    std::vector<SkerrinDailyRewardPopupPresenter*> openings;
};

}  // namespace DailyRewardTests
