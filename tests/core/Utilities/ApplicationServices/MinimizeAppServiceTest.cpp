#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Scripts/Utilities/ApplicationServices/ApplicationServiceInstaller.hpp"
#include "core/Scripts/Utilities/ApplicationServices/MinimizeAppService.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Text/Clock.hpp"

namespace MinimizeAppServiceTest {
namespace {

namespace Utilities = Tarnwell::Scripts::Utilities;
using Utilities::ApplicationPauseSignal;
using Utilities::IHandleUserDataServices;
using Utilities::UpdateTimeAfterFocusSignal;

// Counts the saves it is asked for.
class CountingStore : public IHandleUserDataServices {
public:
    using IHandleUserDataServices::Load;
    using IHandleUserDataServices::Save;
    Engine::Async::Task<> Save(Engine::Reflection::TypeId, RecordPtr, bool) override { co_return; }
    Engine::Async::Task<std::vector<RecordPtr>> Load(std::vector<Engine::Reflection::TypeId>) override {
        co_return std::vector<RecordPtr>{};
    }
    Engine::Async::Task<> SaveAll() override {
        ++SaveAllCalls;
        co_return;
    }
    int SaveAllCalls = 0;
};

class MinimizeAppServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::Set(clock);
        container = Engine::DI::DiContainer::Create(registry);
        Engine::DI::SignalBusInstaller::Install(*container);
        container->Bind<IHandleUserDataServices>().FromInstance(store).AsSingle();
        Utilities::ApplicationServiceInstaller::Install(*container);
        container->Start();
        auto bus = container->Resolve<Engine::DI::SignalBus>();
        bus->Subscribe<ApplicationPauseSignal>(
            [this](const ApplicationPauseSignal& s) { pauses.push_back(s.PauseStatus); });
        bus->Subscribe<UpdateTimeAfterFocusSignal>(
            [this](const UpdateTimeAfterFocusSignal& s) { away.push_back(s.MinimizeTime); });
    }
    void TearDown() override {
        container->End();
        Engine::Clock::Reset();
    }

    Engine::Testing::HeadlessEngine engine;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::Reflection::TypeRegistry registry;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    std::vector<bool> pauses;
    std::vector<double> away;
};

TEST_F(MinimizeAppServiceTest, TheServiceIsAComponentMadeWhenTheContainerStarts) {
    auto* service = Engine::Object::FindObjectOfType<Utilities::MinimizeAppService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(container->Resolve<Utilities::MinimizeAppService>().get(), service);
    EXPECT_TRUE(service->GetGameObject()->IsPersistent());
}

TEST_F(MinimizeAppServiceTest, PauseSavesAndResumeTellsTheTimeAway) {
    Engine::Application::NotifyPause(true);
    EXPECT_EQ(store->SaveAllCalls, 1);
    clock->Advance(Engine::TimeSpan::FromSeconds(90.5));
    Engine::Application::NotifyPause(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(away, (std::vector<double>{90.5}));
    EXPECT_EQ(store->SaveAllCalls, 1);
}

TEST_F(MinimizeAppServiceTest, ResumesMeasureFromTheLastPauseOrFromCreation) {
    clock->Advance(Engine::TimeSpan::FromSeconds(10));
    Engine::Application::NotifyPause(false);  // no pause yet: from the service's creation
    clock->Advance(Engine::TimeSpan::FromSeconds(5));
    Engine::Application::NotifyPause(false);
    Engine::Application::NotifyPause(true);
    clock->Advance(Engine::TimeSpan::FromSeconds(-60));  // the clock set back while away
    Engine::Application::NotifyPause(false);
    EXPECT_EQ(away, (std::vector<double>{10.0, 15.0, -60.0}));
}

TEST_F(MinimizeAppServiceTest, QuitSavesWithoutASignal) {
    Engine::PlayerLoop::Main().Shutdown();
    EXPECT_EQ(store->SaveAllCalls, 1);
    EXPECT_TRUE(pauses.empty());
}

}  // namespace
}  // namespace MinimizeAppServiceTest
