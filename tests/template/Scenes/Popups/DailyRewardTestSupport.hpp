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

// Its bodies live in DailyRewardTestSupport.cpp, compiled once.
class DailyRewardFixture : public MainScreenFixture {
protected:
    DailyRewardFixture();
    ~DailyRewardFixture() override;

    void SetUp() override;
    void TearDown() override;

    void BindDaily(DI::DiContainer& container);

    Controllers::SkerrinDailyRewardController& Daily();
    // The week's statuses, day 1 first; the last unlock was an hour ago.
    void Days(std::vector<RewardStatus> statuses);

    SkerrinDailyRewardPopupPresenter* OpenPopup(std::shared_ptr<SkerrinDailyRewardPopupModel> model = nullptr);
    // The cell showing the day (1-based), once the grid shows it.
    SkerrinDailyRewardItemView* Cell(SkerrinDailyRewardPopupPresenter& popup, int day);
    static bool Shown(const Engine::Ref<UI::Button>& button) { return button && button->GetGameObject()->ActiveSelf(); }
    int LogLines(const std::string& part);

    ProjectBindings moreBindings;
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(DateTime(2026, 3, 10, 9, 0, 0, Engine::DateTimeKind::Local));
    std::shared_ptr<Models::SkerrinDailyRewardData> dailyRecord = std::make_shared<Models::SkerrinDailyRewardData>();
    std::vector<SkerrinDailyRewardPopupPresenter*> openings;
};

}  // namespace DailyRewardTests
