// Session tracking on the frame loop: the session start, the real-time
// heartbeat, focus changes and the new session after ten minutes away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Random.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SceneSources.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Scene/Application.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/Data/SessionController.hpp"
#include "services/Core/AnalyticServices/EventExtension.hpp"
#include "tests/services/ServicesTestSupport.hpp"

namespace SessionControllerTest {
namespace {

using namespace Core::AnalyticServices;
using Engine::TimeSpan;

// Keeps what is tracked, by event name.
class RecordingAnalytics : public IAnalyticServices {
public:
    explicit RecordingAnalytics(const Engine::Reflection::TypeRegistry& registry) : registry_(&registry) {}
    Data::UserProperties& UserProperties() override { throw std::logic_error("not used"); }
    void Start() override {}
    void Track(std::shared_ptr<Data::IEvent> trackedEvent) override {
        names.push_back(EventExtension::ToSnakeCase(*trackedEvent, *registry_));
        events.push_back(std::move(trackedEvent));
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& n : names) count += n == name;
        return count;
    }

    std::vector<std::string> names;
    std::vector<std::shared_ptr<Data::IEvent>> events;

private:
    const Engine::Reflection::TypeRegistry* registry_;
};

class SessionControllerTest : public ::testing::Test {
protected:
    SessionControllerTest() {
        container_ = Engine::DI::DiContainer::Create(world_.Registry());
        container_->Bind<IAnalyticServices>().FromInstance(analytics_).AsSingle();
        container_->Bind<Tools::DeviceInfo>().AsCached();
        container_->Bind<Data::SessionController>()
            .FromSource(Engine::DI::NewComponentOnNewGameObject<Data::SessionController>())
            .AsSingle()
            .NonLazy();
        container_->Start();
        session_ = container_->Resolve<Data::SessionController>();
    }
    ~SessionControllerTest() override { container_->End(); }

    void Seconds(int seconds) { world_.Engine().Step(seconds, 1.0); }
    void Away(TimeSpan span) {
        Engine::Application::NotifyFocus(false);
        world_.Clock().Advance(span);
        Engine::Application::NotifyFocus(true);
    }

    TestSupport::ServicesWorld world_;
    std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>(world_.Registry());
    std::shared_ptr<Engine::DI::DiContainer> container_;
    std::shared_ptr<Data::SessionController> session_;
};

TEST_F(SessionControllerTest, ASessionStartsWithTheComponentAndBeatsEveryThirtyRealSeconds) {
    Engine::Time::SetTimeScale(0.0f);  // game time stands still; the heartbeat does not
    EXPECT_TRUE(analytics_->names.empty());
    world_.Engine().Step();
    Engine::Application::NotifyFocus(true);  // the launch's focus gain sends nothing
    ASSERT_EQ(analytics_->names, std::vector<std::string>{"session_started"});
    const auto& started = dynamic_cast<const CommonEvents::SessionStarted&>(*analytics_->events[0]);
    EXPECT_TRUE(started.FirstLaunch) << "the first query of the first run";
    EXPECT_EQ(started.InstallId.size(), 36u);
    EXPECT_EQ(session_->SessionId().size(), 32u);

    Seconds(29);
    EXPECT_EQ(analytics_->Count("heartbeat"), 0);
    Seconds(2);
    EXPECT_EQ(analytics_->Count("heartbeat"), 1);
    Seconds(30);
    EXPECT_EQ(analytics_->Count("heartbeat"), 2);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(SessionControllerTest, InstallAndSessionIdsDoNotRepeatWithTheGameSeed) {
    world_.Engine().Step();
    std::vector<std::string> installs, sessions;
    for (int install = 0; install < 2; ++install) {
        Engine::Random::ResetForTests(42);  // the game's generator seeded alike each time
        world_.Store().DeleteKey(Tools::DeviceInfo::InstallIdKey);
        installs.push_back(Tools::DeviceInfo().InstallId());
        Away(TimeSpan::FromMinutes(11));  // a new session
        sessions.push_back(session_->SessionId());
    }
    EXPECT_NE(installs[0], installs[1]);
    EXPECT_NE(sessions[0], sessions[1]);
    EXPECT_EQ(installs[0].size(), 36u);  // the text forms stay
    EXPECT_EQ(sessions[0].size(), 32u);
}

TEST_F(SessionControllerTest, TenMinutesAwayOrABackwardClockStartANewSession) {
    world_.Engine().Step();
    const std::string first = session_->SessionId();
    analytics_->names.clear();

    Away(TimeSpan::FromSeconds(599));
    EXPECT_EQ(analytics_->names, (std::vector<std::string>{"focus_out", "focus_in"}));
    EXPECT_EQ(session_->SessionId(), first);

    analytics_->names.clear();
    Away(TimeSpan::FromSeconds(601));
    EXPECT_EQ(analytics_->names, (std::vector<std::string>{"focus_out", "session_started"}));
    const std::string second = session_->SessionId();
    EXPECT_NE(second, first);

    analytics_->names.clear();
    Away(TimeSpan::FromHours(-1));
    EXPECT_EQ(analytics_->names, (std::vector<std::string>{"focus_out", "session_started"}));
    EXPECT_NE(session_->SessionId(), second);

    // Two losses in a row: the later one counts.
    analytics_->names.clear();
    Engine::Application::NotifyFocus(false);
    world_.Clock().Advance(TimeSpan::FromSeconds(500));
    Engine::Application::NotifyFocus(false);
    world_.Clock().Advance(TimeSpan::FromSeconds(200));
    Engine::Application::NotifyFocus(true);
    EXPECT_EQ(analytics_->names, (std::vector<std::string>{"focus_out", "focus_out", "focus_in"}));

    // The one heartbeat loop runs on through the renewed sessions.
    analytics_->names.clear();
    Seconds(31);
    EXPECT_EQ(analytics_->Count("heartbeat"), 1);
}

}  // namespace
}  // namespace SessionControllerTest
