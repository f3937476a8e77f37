// The internet service: the reachability poll on the headless engine's clock,
// the day arithmetic, and the web time against a loopback server.
#include "template/Services/InternetService.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/Async/AsyncSystems.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Net/Http.hpp"
#include "engine/Net/Reachability.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "services/ServicesModule.hpp"
#include "template/TemplateTypes.hpp"
#include "tests/engine/Net/LoopbackServer.hpp"

namespace InternetServiceTest {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Engine::Net::FakeReachability;
using Engine::Net::NetworkReachability;
using Velmora::Skerrin::Skerrin::Services::IInternetService;
using Velmora::Skerrin::Skerrin::Services::InternetService;

// The service under test is a local of each test body, so it is gone before TearDown and before
// these members, which are destroyed in reverse order: the loopback server first, the engine last.
class InternetServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        ::setenv("no_proxy", "127.0.0.1", 1);
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        // Starting as not reachable makes the first poll visible, because the service's flag is
        // true until it has polled.
        Engine::Net::Reachability::Set(reachability);
    }
    void TearDown() override {
        // These systems are reached through static calls, so whatever a test leaves in them would
        // outlive the fixture and leak into the next test.
        Engine::Net::Http::ResetForTests();
        Engine::Net::Reachability::ResetForTests();
        Engine::Async::AsyncSystems::ResetForTests();
    }

    std::vector<std::string> Errors() const { return engine.Console().Messages(Engine::ConsoleLevel::Error); }

    // The service asking the loopback server for its time.
    std::unique_ptr<InternetService> WebService() {
        // The service gets the base "/api" while the handlers answer "/api/ip", so the last path
        // segment is added by the service itself.
        return std::make_unique<InternetService>(log, server.Url("/api"));
    }

    // Must be called before the request is made. The handler runs later, after this call has
    // returned, so it captures body and status by value.
    void ServeTime(const std::string& body, int status = 200) {
        server.Server().Get("/api/ip", [body, status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    template <class T>
    T Await(const Engine::Async::Task<T>& task) {
        // EXPECT is used because the ASSERT macros need a function returning void. A task that
        // never completes is therefore recorded as a failure and Result is still read.
        EXPECT_TRUE(TestSupport::PumpUntilCompleted(task));
        return task.Result();
    }

    Engine::Testing::HeadlessEngine engine;
    Tarnwell::Scripts::Utilities::LogService log;
    // Shared with the global reachability, so a test can change the network state while a service
    // is polling it.
    std::shared_ptr<FakeReachability> reachability =
        std::make_shared<FakeReachability>(NetworkReachability::NotReachable);
    TestSupport::LoopbackServer server;
};

TEST_F(InternetServiceTest, TheFlagFollowsReachabilityEveryTwoSecondsOfGameTime) {
    InternetService service(log);
    // Until a poll has run the service assumes a connection, which is why the flag is true
    // although the fake reports none.
    EXPECT_TRUE(service.IsInternetAvailable());  // before the first poll

    service.Initialize();  // the first poll runs inside the call
    EXPECT_FALSE(service.IsInternetAvailable());

    reachability->Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The engine steps 60 frames per second of game time, so 114 frames are 1.9 s and the next 12
    // reach 126 frames, or 2.1 s. The two checks fall on either side of the poll due at 120
    // frames.
    engine.Step(114);  // 1.9 s
    EXPECT_FALSE(service.IsInternetAvailable());
    engine.Step(12);  // 2.1 s
    EXPECT_TRUE(service.IsInternetAvailable());

    // Paused game time holds the poll.
    reachability->Set(NetworkReachability::NotReachable);
    // With a scale of zero, 300 frames add no game time. Unpaused they would be 5 s, enough for
    // two polls to see the lost connection.
    Engine::Time::SetTimeScale(0.0f);
    engine.Step(300);
    EXPECT_TRUE(service.IsInternetAvailable());
    Engine::Time::SetTimeScale(1.0f);
    // One frame more than the 120 of a full period, so a poll falls inside the span wherever the
    // pause caught the wait.
    engine.Step(121);
    EXPECT_FALSE(service.IsInternetAvailable());

    reachability->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    engine.Step(121);
    EXPECT_TRUE(service.IsInternetAvailable());
}

TEST_F(InternetServiceTest, ThePollEndsWithTheService) {
    auto service = std::make_unique<InternetService>(log);
    service->Initialize();
    service.reset();
    // Five seconds of game time, in which two polls would have come due had the loop survived its
    // service.
    engine.Step(300);  // no poll reaches the freed service
    EXPECT_TRUE(Errors().empty());
}

TEST_F(InternetServiceTest, BoundByItsInterfacesItPollsFromTheContainerStartUntilItEnds) {
    Engine::Reflection::TypeRegistry registry;
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);
    Core::RegisterTypes(registry);
    Skerrin::RegisterTypes(registry);
    auto container = Engine::DI::DiContainer::Create(registry);
    container->Bind<Tarnwell::Scripts::Utilities::ILogService>()
        .To<Tarnwell::Scripts::Utilities::LogService>()
        .AsSingle();
    // NonLazy has the service built at Start without anyone resolving it, and AsSingle makes the
    // interface and the class lead to one instance, as the pointer comparison below checks.
    container->BindInterfacesAndSelfTo<InternetService>().AsSingle().NonLazy();
    container->Start();
    auto service = container->Resolve<InternetService>();
    EXPECT_EQ(container->Resolve<IInternetService>().get(), service.get());
    // The test never calls Initialize here; a false flag shows that the container did.
    EXPECT_FALSE(service->IsInternetAvailable());  // the start-up call polled
    reachability->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    engine.Step(121);
    EXPECT_TRUE(service->IsInternetAvailable());
    // The test's own reference goes first, otherwise it would keep the service alive past the end
    // of the container.
    service.reset();
    container->End();
    engine.Step(300);
    EXPECT_TRUE(Errors().empty());
}

// A day here is 24 elapsed hours, not a change of calendar date: from noon, 23 hours lead to 11:00
// the next day and still count as the same day.
TEST_F(InternetServiceTest, DayTestsCountWholeDaysForward) {
    InternetService service(log);
    const DateTime t(2026, 3, 1, 12, 0, 0, DateTimeKind::Local);
    struct Case {
        TimeSpan difference;
        bool differentDay;
        int wholeDays;
    };
    // Partial days are cut off, so 47 hours give 1 and not 2. Negative differences give 0 and
    // false even at two or three full days, since a date in the past is no new day.
    const std::vector<Case> cases{
        {TimeSpan(23, 59, 59), false, 0}, {TimeSpan(24, 0, 0), true, 1}, {TimeSpan(23, 0, 0), false, 0},
        {TimeSpan(47, 0, 0), true, 1},    {TimeSpan(72, 0, 0), true, 3}, {TimeSpan(-48, 0, 0), false, 0},
        {TimeSpan(-72, 0, 0), false, 0},  {TimeSpan(0), false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(service.IsDifferentDay(t, t + c.difference), c.differentDay) << c.difference.TotalHours();
        EXPECT_EQ(service.ToTalDiffDay(t, t + c.difference), c.wholeDays) << c.difference.TotalHours();
    }
}

TEST_F(InternetServiceTest, WebTimeIsReadFromTheReply) {
    // The reply names one instant three ways: 15:04:05 at +01:00, 14:04:05 at +00:00, and the same
    // second as unixtime.
    ServeTime(R"({"abbreviation":"CET","datetime":"2026-12-26T15:04:05.123456+01:00",)"
              R"("utc_datetime":"2026-12-26T14:04:05.123456+00:00","unixtime":1798293845})");
    auto service = WebService();

    const DateTime local = Await(service->GetCurrentTimeAsync());
    // TimeSpan counts ticks of 100 ns, so the fraction .123456 s is 1,234,560 ticks.
    const DateTime instant = DateTime(2026, 12, 26, 14, 4, 5, DateTimeKind::Utc) + TimeSpan(1'234'560);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Comparing with the converted instant keeps the test independent of the time zone of the
    // machine it runs on.
    EXPECT_EQ(local, instant.ToLocalTime());

    // The UTC call answers the UTC instant, not the device's local time.
    const DateTime utc = Await(service->GetCurrentUTCTimeAsync());
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, instant);

    // The given date is compared with the web time: 25 hours back passes the 24-hour mark, 23
    // hours back does not.
    EXPECT_TRUE(Await(service->IsDifferentDay(local - TimeSpan(25, 0, 0))));
    EXPECT_FALSE(Await(service->IsDifferentDay(local - TimeSpan(23, 0, 0))));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(InternetServiceTest, AFailedWebTimeIsTheZeroDate) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::size_t noInternetLines;
    };
    // The server error carries a perfectly readable date and must still give the zero date, so the
    // status counts before the body.
    const std::vector<Case> cases{
        {"server error", R"({"datetime":"2026-12-26T15:04:05+01:00"})", 500, 1},
        {"not found", "", 404, 1},
        {"not JSON", "<html>time</html>", 200, 1},
        {"empty reply", "", 200, 1},
        {"not an object", "[1, 2]", 200, 1},
        {"null reply", "null", 200, 1},
        {"date of another kind", R"({"datetime":{"at":1}})", 200, 1},
        // A reply without a readable date is no failure of the request: no line.
        {"unreadable date", R"({"datetime":"soon","utc_datetime":"later"})", 200, 0},
        {"no date", R"({"unixtime":1798293845})", 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A server for each case, because every case answers the same path with a different reply.
        TestSupport::LoopbackServer peer;
        peer.Server().Get("/api/ip", [c](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            response.set_content(c.body, "application/json");
        });
        InternetService service(log, peer.Url("/api"));
        // Drops the lines of the previous case, so the count below belongs to this one.
        engine.Console().Clear();
        EXPECT_EQ(Await(service.GetCurrentTimeAsync()), DateTime::MinValue());
        EXPECT_EQ(Await(service.GetCurrentUTCTimeAsync()), DateTime::MinValue());
        // Both calls make their own request, hence the factor 2: a case with 1 expects two lines,
        // a case with 0 expects none.
        EXPECT_EQ(Errors(), std::vector<std::string>(2 * c.noInternetLines, "No internet!"));
    }
}

TEST_F(InternetServiceTest, NoConnectionLogsTwiceAndNeverAnswersADifferentDay) {
    TestSupport::RefusingPort refusing;
    InternetService service(log, refusing.Url("/api"));
    EXPECT_EQ(Await(service.GetCurrentTimeAsync()), DateTime::MinValue());
    // Once where the request ends without an answer, once where the failure is caught.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No internet!", "No internet!"}));
    // The date lies years back, so a working web time would answer true. Without one the answer is
    // false, and being offline never starts a new day.
    EXPECT_FALSE(Await(service.IsDifferentDay(DateTime(2020, 1, 1, DateTimeKind::Local))));
}

TEST_F(InternetServiceTest, ARequestStillRunningEndsQuietlyWithTheService) {
    // The gate holds the handler, so both requests are certain to be unanswered when the service
    // is destroyed. It is opened after the reset, and the reply is then a valid one, so the
    // cancellation cannot come from bad data.
    auto& gate = server.NewGate();
    server.Server().Get("/api/ip", [&gate](const httplib::Request&, httplib::Response& response) {
        gate.Wait();
        response.set_content(R"({"datetime":"2026-12-26T15:04:05+01:00"})", "application/json");
    });
    auto service = WebService();
    auto time = service->GetCurrentTimeAsync();
    auto day = service->IsDifferentDay(DateTime(2020, 1, 1, DateTimeKind::Local));
    service.reset();
    gate.Open();
    // The states are read directly instead of through Await, because a canceled task has no time
    // or day to return.
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return time.IsCompleted() && day.IsCompleted(); }));
    EXPECT_TRUE(time.IsCanceled());
    EXPECT_TRUE(day.IsCanceled());
    // Cancellation is not a failed request and must not log "No internet!".
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace InternetServiceTest
