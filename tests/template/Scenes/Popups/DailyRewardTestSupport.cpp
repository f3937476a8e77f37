// The daily-reward fixture's bodies, compiled once for all the tests that use it.
#include "tests/template/Scenes/Popups/DailyRewardTestSupport.hpp"

namespace DailyRewardTests {

DailyRewardFixture::DailyRewardFixture() {
    // Set in the constructor so that it is in place before SetUp builds the containers. The test's
    // own moreBindings run last, on top of the common ones, and may be left empty.
    extraBindings = [this](DI::DiContainer& container) {
        BindProgressAndAds(container);
        BindDaily(container);
        if (moreBindings) moreBindings(container);
    };
    // The clock is global. It is replaced for the fixture's whole life, SetUp and TearDown
    // included, and the destructor puts it back for the next test.
    Engine::Clock::Set(clock);
}

DailyRewardFixture::~DailyRewardFixture() {
    Engine::Clock::Reset();
}

void DailyRewardFixture::SetUp() {
    // The settings store opens in this test's folder on first use.
    Storage::KeyValueStore::ResetDefaultForTests();
    MainScreenFixture::SetUp();
    // Popups of other types fail the cast and are left out, so openings holds only daily-reward
    // popups, in the order shown.
    bus->Subscribe<UIModule::PopupShowedSignal>([this](const UIModule::PopupShowedSignal& signal) {
        if (auto* popup = dynamic_cast<SkerrinDailyRewardPopupPresenter*>(signal.ScreenPresenter))
            openings.push_back(popup);
    });
}

void DailyRewardFixture::TearDown() {
    MainScreenFixture::TearDown();
    Storage::KeyValueStore::ResetDefaultForTests();
}

void DailyRewardFixture::BindDaily(DI::DiContainer& container) {
    container.Bind<Sk::Services::IInternetService>().To<Sk::Services::InternetService>().AsCached();
    // The controller works on the fixture's own record, so a test can change it through Days. The
    // condition limits the binding to that controller.
    container.Bind<Models::SkerrinDailyRewardData>()
        .FromInstance(dailyRecord)
        .WhenInjectedInto<Controllers::SkerrinDailyRewardController>();
    container.Bind<Controllers::SkerrinDailyRewardController>().AsCached();
    container.Bind<::ServiceImplementation::FireBaseRemoteConfig::IRemoteConfig>()
        .To<::ServiceImplementation::FireBaseRemoteConfig::FirebaseRemoteConfigDummyManager>()
        .AsCached();
    container.Bind<Sk::SkerrinFeatureConfig>().AsCached();
    container.Bind<Sk::Services::INotificationService>()
        .To<Sk::Services::DummyNotificationService>()
        .AsCached();
}

Controllers::SkerrinDailyRewardController& DailyRewardFixture::Daily() {
    return *project->Resolve<Controllers::SkerrinDailyRewardController>();
}

void DailyRewardFixture::Days(std::vector<RewardStatus> statuses) {
    dailyRecord->RewardStatus = std::move(statuses);
    // One hour back keeps the last reward on the same day, unless the time is within the first
    // hour after midnight: at 00:30 it becomes 23:30 of the day before.
    dailyRecord->LastRewardedDate = DateTime::Now() - TimeSpan::FromHours(1);
}

SkerrinDailyRewardPopupPresenter* DailyRewardFixture::OpenPopup(
    std::shared_ptr<SkerrinDailyRewardPopupModel> model) {
    // Without a model the popup gets a default one, so tests pass a model only when its values
    // matter.
    if (model == nullptr) model = std::make_shared<SkerrinDailyRewardPopupModel>();
    auto* popup = Open<SkerrinDailyRewardPopupPresenter>(std::move(model));
    // ASSERT_NE cannot be used in a function that returns a value, so a failed opening is reported
    // here and null still reaches the caller.
    EXPECT_NE(popup, nullptr);
    return popup;
}

SkerrinDailyRewardItemView* DailyRewardFixture::Cell(SkerrinDailyRewardPopupPresenter& popup, int day) {
    // Days count from 1 and the adapter from 0, so day 7 is index 6.
    auto* presenter = popup.View->dailyRewardAdapter->GetPresenterAtIndex(day - 1);
    return presenter != nullptr ? presenter->View() : nullptr;
}

int DailyRewardFixture::LogLines(const std::string& part) {
    int count = 0;
    // Counts lines, not occurrences: a line holding the text twice adds 1.
    for (const std::string& line : engine.Console().Messages()) count += line.find(part) != std::string::npos;
    return count;
}

}  // namespace DailyRewardTests
