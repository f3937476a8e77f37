// The main-scene fixture's bodies, compiled once for all the tests that use it.
#include "tests/template/Scenes/Main/MainScreensTestSupport.hpp"

namespace MainScreenTests {

// The binding runs later, when the container is filled; by then the records and the scripted ads,
// which are members with initialisers, exist.
MainScreenFixture::MainScreenFixture() {
    extraBindings = [this](DI::DiContainer& container) { BindProgressAndAds(container); };
}

MainScreenFixture::~MainScreenFixture() = default;

void MainScreenFixture::SetUp() {
    ScreenFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so it is checked here. The
    // engine's errors are printed, and the tables are not loaded on a project that did not start.
    if (HasFatalFailure()) {
        for (const auto& line : engine.Console().Messages(ConsoleLevel::Error))
            std::cerr << "ERR " << line << "\n";
        return;
    }
    auto load = project->Resolve<::Blueprints::BlueprintReaderManager>()->LoadBlueprint();
    Run(load);
    ASSERT_TRUE(load.IsSucceeded());
    // Drops the sounds recorded during start-up, so a test sees only those it causes.
    audio->ClearCalls();
}

void MainScreenFixture::BindProgressAndAds(DI::DiContainer& container) {
    Sk::Signals::SkerrinDeclareSignalInstaller::Install(container);
    ::Core::AdsServices::Signals::ForEachAdSignal(
        [&container]<class TSignal>() { container.DeclareSignal<TSignal>(); });
    // The fixture keeps its own pointers to these two records, so tests can read or change the
    // data the controllers work on.
    container.Bind<Models::SkerrinInventoryData>().FromInstance(inventoryRecord);
    container.Bind<Models::SkerrinUserLevelData>().FromInstance(levelRecord);
    container.Bind<Models::SkerrinAdsData>().FromInstance(std::make_shared<Models::SkerrinAdsData>());
    container.Bind<Sk::Services::SkerrinFlyingAnimationController>().AsCached();
    // NonLazy creates the inventory controller with the container, even if no screen has asked for
    // it.
    container.Bind<Controllers::SkerrinInventoryDataController>().AsCached().NonLazy();
    container.Bind<Controllers::SkerrinLevelDataController>().AsCached();
    container.Bind<Controllers::SkerrinAdsController>().AsCached();
    container.Bind<::Core::AdsServices::AdServicesConfig>().AsCached();
    // The fixture's scripted ads take the place of a dummy service, which lets a test steer the
    // ads and read the calls from adCalls.
    container.Bind<::Core::AdsServices::IAdServices>().FromInstance(ads);
    container.Bind<::Core::AdsServices::IAOAAdService>()
        .To<::Core::AdsServices::DummyAOAAdServiceIml>()
        .AsCached();
    container.Bind<::Core::AdsServices::IBackFillAdsService>()
        .To<::Core::AdsServices::DummyIBackFillService>()
        .AsCached();
    container.BindInterfacesAndSelfTo<Sk::ThirdPartyServices::SkerrinAdServiceWrapper>().AsCached();
}

Controllers::SkerrinInventoryDataController& MainScreenFixture::Inventory() {
    return *project->Resolve<Controllers::SkerrinInventoryDataController>();
}

Controllers::SkerrinLevelDataController& MainScreenFixture::Levels() {
    return *project->Resolve<Controllers::SkerrinLevelDataController>();
}

// Levels not in the list keep their state. Progress(3, {{1, LevelStatus::Passed}}) gives level 1
// three stars, leaves level 2 alone and makes 3 the current level; a status other than Passed
// leaves the stars as they were.
void MainScreenFixture::Progress(int current, std::initializer_list<std::pair<int, LevelStatus>> levels) {
    for (auto [level, status] : levels) {
        Levels().GetLevelData(level)->LevelStatus = status;
        if (status == LevelStatus::Passed) Levels().GetLevelData(level)->StarCount = 3;
    }
    levelRecord->CurrentLevel = current;
}

}  // namespace MainScreenTests
