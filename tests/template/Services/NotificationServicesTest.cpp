/*
 * Checks that notifications are chosen, timed and worded from two CSV tables, with recording fakes
 * in place of the log, the analytics and the device. A test reads the tables, sets the fake clock
 * and builds a scheduler; firing the table-loaded signal then starts the initial pass, which goes
 * through the permission and registration hooks and ends in recorded sends. Custom requests and
 * the opened event skip that signal and call the scheduler directly. The clock and the device
 * facts are global, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Async/CompletionSource.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Text/Clock.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "template/Services/BaseLocalNotificationService.hpp"
#include "template/Services/DummyNotificationService.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace NotificationServicesTest {
namespace {

namespace fs = std::filesystem;
using namespace Velmora::Skerrin::Skerrin;
namespace Tables = Velmora::Skerrin::Skerrin::Blueprints;
using Services::BaseLocalNotificationService;
using Services::NotificationContent;
using Tarnwell::Scripts::Utilities::ILogService;
using Tarnwell::Scripts::Utilities::LogLevel;

// The other overloads all end in Log, so each call leaves exactly one line with its level, in call
// order, and tests can compare whole lists.
class RecordingLog : public ILogService {
public:
    std::vector<std::pair<std::string, LogLevel>> Lines;

    // The text is copied into a string, as the view may point to a buffer that is gone once the
    // caller returns.
    void Log(std::string_view text, LogLevel level) override { Lines.emplace_back(text, level); }
    void LogWithColor(std::string_view text, std::optional<Engine::Color>) override { Log(text, LogLevel::LOG); }
    void Warning(std::string_view text) override { Log(text, LogLevel::WARNING); }
    void Error(std::string_view text) override { Log(text, LogLevel::ERROR); }
    void Exception(const std::exception& error) override { Log(error.what(), LogLevel::EXCEPTION); }
    // Keeps the given text and drops the error's own message, so a line holds what the caller
    // chose to write.
    void Exception(const std::exception&, std::string_view text) override { Log(text, LogLevel::EXCEPTION); }

    int Count(LogLevel level) const {
        int count = 0;
        // The comparison yields a bool, which adds 1 for a matching line and 0 otherwise.
        for (const auto& line : Lines) count += line.second == level;
        return count;
    }
};

class RecordingAnalytics : public Core::AnalyticServices::IAnalyticServices {
public:
    // There is no object to return a reference to, so a call throws instead of handing out
    // something invalid.
    Core::AnalyticServices::Data::UserProperties& UserProperties() override { throw std::logic_error("not used"); }
    void Start() override {}
    void Track(std::shared_ptr<Core::AnalyticServices::Data::IEvent> trackedEvent) override {
        // Keeps shared ownership, so the event can be cast and inspected after the call that
        // tracked it.
        Events.push_back(std::move(trackedEvent));
    }
    std::vector<std::shared_ptr<Core::AnalyticServices::Data::IEvent>> Events;
};

// The arguments of one SendNotification call, in parameter order, which the braced push_back
// relies on.
struct Sent {
    std::string Title;
    std::string Body;
    Engine::DateTime FireTime;
    Engine::TimeSpan Delay;
};

// The device side of a test: it records what the scheduler asks of it.
class RecordingScheduler : public BaseLocalNotificationService {
public:
    using BaseLocalNotificationService::BaseLocalNotificationService;
    using BaseLocalNotificationService::ChannelDescription;
    using BaseLocalNotificationService::ChannelId;
    using BaseLocalNotificationService::ChannelName;
    using BaseLocalNotificationService::LargeIcon;
    using BaseLocalNotificationService::SmallIcon;
    using BaseLocalNotificationService::TrackEventClick;

    // Sends are kept apart from Calls, so a test can compare the order of the hooks without the
    // number of notifications getting in the way.
    std::vector<Sent> Sends;
    std::vector<std::string> Calls;
    // Left empty, the permission check completes at once. Set to a source, it keeps the pass
    // waiting until the test completes it; this must happen before the tables are loaded.
    std::optional<Engine::Async::CompletionSource<>> Permission;

protected:
    void RegisterNotification() override { Calls.push_back("Register"); }
    Engine::Async::Task<> CheckOpenedByNotification() override {
        Calls.push_back("CheckOpened");
        return Engine::Async::CompletedTask();
    }
    Engine::Async::Task<> CheckPermission() override {
        Calls.push_back("Permission");
        // The call is recorded before the wait begins, so Calls shows that permission was asked
        // for even while it is pending.
        if (Permission) return Permission->GetTask();
        return Engine::Async::CompletedTask();
    }
    void CancelNotification() override { Calls.push_back("Cancel"); }
    void SendNotification(const std::string& title, const std::string& body, Engine::DateTime fireTime,
                          Engine::TimeSpan delayTime) override {
        Sends.push_back({title, body, fireTime, delayTime});
    }
};

// Reads the CSV from the source assets, so a change to the shipped rows can break the tests that
// use it. The table name is given without its extension.
std::string PackagedText(const std::string& table) {
    return Engine::Storage::Files::ReadAllText(fs::path(TAPPEL_SOURCE_ASSETS_DIR) / "Resources" / "BlueprintData" /
                                               (table + ".csv"));
}

// Hand-written rows must follow this column order. Range and time hold commas themselves and are
// therefore quoted: "8,22" is one field, as is "1,0,0".
const std::string NotificationHeader = "Id,HourRangeShow,TimeToShow,RandomAble,Title,Body\n";
const std::string TextHeader = "Id,Title,Body,RandomAble\n";

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<Engine::FakeClock>();
        // The clock is installed before any scheduler exists, because fire times are worked out
        // from the current local time.
        Engine::Clock::Set(clock_);
        // Declared ahead of any scheduler built on this bus and of the Fire in TablesLoaded.
        bus_->DeclareSignal<::Blueprints::LoadBlueprintDataSucceedSignal>();
    }
    void TearDown() override {
        Engine::Clock::Reset();
        Engine::Sdk::Device::ResetForTests();
    }

    // The day is fixed, as the tests vary just the time of day that the hour window looks at.
    void SetLocalNow(int hour, int minute) { clock_->SetLocal(Engine::DateTime(2026, 6, 10, hour, minute, 0)); }

    void ReadTables(const std::string& notifications, const std::string& texts) {
        // A failed ASSERT leaves this helper and not the calling test, which carries on with the
        // failure recorded.
        ASSERT_TRUE(notifications_->DeserializeFromCsv(notifications).IsSucceeded());
        ASSERT_TRUE(texts_->DeserializeFromCsv(texts).IsSucceeded());
    }

    std::unique_ptr<RecordingScheduler> MakeScheduler() {
        // The scheduler works on the fixture's own tables and recorders, so tests can read log_
        // and analytics_ even after it has been destroyed.
        return std::make_unique<RecordingScheduler>(bus_, notifications_, texts_, log_, analytics_);
    }

    // The tables are read: the scheduler's initial pass runs.
    void TablesLoaded() {
        bus_->Fire(::Blueprints::LoadBlueprintDataSucceedSignal{});
        // The pass awaits the permission and opened-by-notification checks, so its sends need not
        // be there right after Fire. A few frames let it run to its end.
        for (int frame = 0; frame < 3; ++frame) Engine::PlayerLoop::Main().Step();
    }

    // Declared first, so it is built before the members below and destroyed after them.
    TemplateTests::TemplateWorld world_;
    std::shared_ptr<Engine::FakeClock> clock_;
    std::shared_ptr<Engine::DI::SignalBus> bus_ = std::make_shared<Engine::DI::SignalBus>();
    std::shared_ptr<Tables::SkerrinNotificationBlueprint> notifications_ =
        std::make_shared<Tables::SkerrinNotificationBlueprint>();
    std::shared_ptr<Tables::SkerrinNotificationDataBlueprint> texts_ =
        std::make_shared<Tables::SkerrinNotificationDataBlueprint>();
    RecordingLog log_;
    RecordingAnalytics analytics_;
};

// ---- The placeholder -------------------------------------------------------

TEST(DummyNotificationService, LogsEachRequestWithItsDelay) {
    RecordingLog log;
    Services::DummyNotificationService service(log);
    // The calls go through the interface, as a caller that does not know which service is bound
    // would make them.
    Services::INotificationService& notifications = service;
    notifications.SetupCustomNotification("daily_reward");
    notifications.SetupCustomNotification("daily_reward", Engine::TimeSpan::FromMinutes(90));
    notifications.SetupCustomNotification("remind_7d", Engine::TimeSpan::FromDays(1) + Engine::TimeSpan::FromHours(2) +
                                                           Engine::TimeSpan::FromMilliseconds(500));
    // Without a delay the text after the last dash stays empty. 90 minutes print as 01:30:00, and
    // 1 day, 2 hours and 500 ms as 1.02:00:00.5000000, with the days before the first dot and
    // seven digits of fraction.
    const std::vector<std::pair<std::string, LogLevel>> expected = {
        {"Notify: Id - daily_reward, delay - ", LogLevel::LOG},
        {"Notify: Id - daily_reward, delay - 01:30:00", LogLevel::LOG},
        {"Notify: Id - remind_7d, delay - 1.02:00:00.5000000", LogLevel::LOG},
    };
    EXPECT_EQ(log.Lines, expected);
}

// ---- The scheduler over the shipped tables ----------------------------------

TEST_F(NotificationTest, ShippedTablesScheduleTheRandomAbleRowsOnceTheTablesAreRead) {
    // The product name is set before the scheduler is built, as the channel name and description
    // are expected to carry it.
    Engine::Sdk::DeviceFacts facts;
    facts.ProductName = "Tappel";
    Engine::Sdk::Device::SetFacts(facts);
    ReadTables(PackagedText("SkerrinNotification"), PackagedText("SkerrinNotificationData"));
    SetLocalNow(10, 0);
    auto scheduler = MakeScheduler();

    EXPECT_EQ(scheduler->ChannelId, "default_channel_id");
    EXPECT_EQ(scheduler->ChannelName, "Tappel");
    EXPECT_EQ(scheduler->ChannelDescription, "Tappel");
    EXPECT_EQ(scheduler->SmallIcon, "icon_0");
    EXPECT_EQ(scheduler->LargeIcon, "icon_1");

    // Building the scheduler sends nothing; the signal that the tables are loaded does.
    EXPECT_TRUE(scheduler->Sends.empty());
    TablesLoaded();
    // Permission comes first, since nothing may be registered before it is settled, and old
    // notifications are canceled before new ones are sent.
    EXPECT_EQ(scheduler->Calls, (std::vector<std::string>{"Permission", "Register", "CheckOpened", "Cancel"}));

    // daily_reward is not random-able; the three reminders go out in table order.
    ASSERT_EQ(scheduler->Sends.size(), 3u);
    // The fake clock stands still, so this is the same time the pass started from.
    const Engine::DateTime now = Engine::DateTime::Now();
    // The delays are 1, 3 and 7 whole days, so each reminder fires at the hour it was scheduled,
    // 10.
    const std::vector<double> hours = {24, 72, 168};
    for (std::size_t i = 0; i < hours.size(); ++i) {
        EXPECT_EQ(scheduler->Sends[i].Delay, Engine::TimeSpan::FromHours(hours[i])) << i;
        EXPECT_EQ(scheduler->Sends[i].FireTime, now + Engine::TimeSpan::FromHours(hours[i])) << i;
        EXPECT_EQ(scheduler->Sends[i].FireTime.Hour(), 10) << i;
    }
    // remind_3d names the fixed "comeback" texts.
    EXPECT_EQ(scheduler->Sends[1].Title, "We miss you!");
    EXPECT_EQ(scheduler->Sends[1].Body, "It has been a while. Your next level is ready when you are.");
    // The "Random" rows take title and body from one random-able text row.
    const std::set<std::pair<std::string, std::string>> randomAble = {
        {"Ready for a new pattern?", "Fresh puzzles are waiting. Paint the grid in one go!"},
        {"Yellow or red?", "Every shot counts. Can you match the next pattern?"},
        {"Your guns are cooling down", "Come back and clear a few more levels today."},
    };
    // The draw is random, so the test checks membership instead of a fixed text. Looking up title
    // and body as a pair also catches a title from one row joined to the body of another.
    for (std::size_t i : {0u, 2u})
        EXPECT_TRUE(randomAble.contains({scheduler->Sends[i].Title, scheduler->Sends[i].Body})) << i;

    int scheduleLines = 0;
    for (const auto& [line, level] : log_.Lines)
        scheduleLines += line.starts_with("zevlog: Notification Schedule: ") && level == LogLevel::LOG;
    EXPECT_EQ(scheduleLines, 3);
    EXPECT_EQ(log_.Count(LogLevel::WARNING), 0);
    EXPECT_EQ(log_.Count(LogLevel::ERROR), 0);
}

TEST_F(NotificationTest, CustomRequestSendsTheRowsOwnTextsWithItsOrTheGivenDelay) {
    ReadTables(PackagedText("SkerrinNotification"), PackagedText("SkerrinNotificationData"));
    SetLocalNow(10, 0);
    auto scheduler = MakeScheduler();
    // No signal has been fired: a custom request needs the tables read but not the initial pass.
    // This one takes the row's own 24 hours.
    scheduler->SetupCustomNotification("daily_reward");
    scheduler->SetupCustomNotification("daily_reward", Engine::TimeSpan::FromHours(2));
    scheduler->SetupCustomNotification("remind_1d", Engine::TimeSpan::FromHours(1));
    // An unknown id is skipped without an error, so four requests leave three sends.
    scheduler->SetupCustomNotification("no_such_row");
    ASSERT_EQ(scheduler->Sends.size(), 3u);
    EXPECT_EQ(scheduler->Sends[0].Title, "Your daily reward is ready!");
    EXPECT_EQ(scheduler->Sends[0].Body, "Come back and claim today's gift.");
    EXPECT_EQ(scheduler->Sends[0].Delay, Engine::TimeSpan::FromHours(24));
    EXPECT_EQ(scheduler->Sends[1].Delay, Engine::TimeSpan::FromHours(2));
    // The given delay replaces the row's: 10:00 plus 2 hours is 12:00.
    EXPECT_EQ(scheduler->Sends[1].FireTime.Hour(), 12);
    // No text-table lookup: the row's texts as they stand.
    EXPECT_EQ(scheduler->Sends[2].Title, "Random");
    EXPECT_EQ(scheduler->Sends[2].Body, "Random");
    EXPECT_EQ(log_.Count(LogLevel::ERROR), 0);
}

TEST_F(NotificationTest, FireTimeMustFallStrictlyInsideTheHourWindow) {
    // With a delay of zero the fire time is the clock itself, so each case sets the tested hour
    // directly.
    ReadTables(NotificationHeader + "day,\"8,22\",\"0,0,0\",false,T,B\n" + "all,\"0,24\",\"0,0,0\",false,T,B\n",
               TextHeader);
    auto scheduler = MakeScheduler();
    // Whole hours are compared and both ends are excluded. For "8,22", 8:30 has hour 8 and is
    // refused, 9:00 is sent, 21:59 is sent and 22:00 is refused. For "0,24", 0:30 is refused while
    // 23:30 passes.
    const struct {
        const char* Id;
        int Hour;
        int Minute;
        bool Sent;
    } cases[] = {
        {"day", 21, 59, true}, {"day", 22, 0, false}, {"day", 8, 30, false}, {"day", 9, 0, true},
        {"all", 0, 30, false}, {"all", 23, 30, true}, {"all", 1, 0, true},
    };
    for (const auto& c : cases) {
        // One scheduler serves all cases, so earlier sends are cleared to make the count that of
        // this request.
        scheduler->Sends.clear();
        SetLocalNow(c.Hour, c.Minute);
        scheduler->SetupCustomNotification(c.Id);
        EXPECT_EQ(scheduler->Sends.size(), c.Sent ? 1u : 0u) << c.Id << " " << c.Hour << ":" << c.Minute;
    }
}

TEST_F(NotificationTest, TextsShowTheProductNameAndRandomWithoutCandidatesIsEmpty) {
    Engine::Sdk::DeviceFacts facts;
    facts.ProductName = "Puzzle Land";
    Engine::Sdk::Device::SetFacts(facts);
    // The single text row is not random-able, which leaves "Random" with nothing to draw from. The
    // first row looks up both texts by the key "hello"; the second mixes "Random" for the title
    // with that key for the body.
    ReadTables(NotificationHeader + "named,\"8,22\",\"1,0,0\",true,hello,hello\n" +
                   "half,\"8,22\",\"2,0,0\",true,Random,hello\n",
               TextHeader + "hello,Welcome to {0}!,{0} misses you,false\n");
    SetLocalNow(10, 0);
    auto scheduler = MakeScheduler();
    TablesLoaded();
    ASSERT_EQ(scheduler->Sends.size(), 2u);
    // {0} in a text is replaced by the product name, in title and body alike.
    EXPECT_EQ(scheduler->Sends[0].Title, "Welcome to Puzzle Land!");
    EXPECT_EQ(scheduler->Sends[0].Body, "Puzzle Land misses you");
    // A random title without candidates becomes empty, yet the notification is still sent and its
    // body is filled as usual.
    EXPECT_EQ(scheduler->Sends[1].Title, "");
    EXPECT_EQ(scheduler->Sends[1].Body, "Puzzle Land misses you");
    // Written for every row, also the one that asks for no random text.
    const std::pair<std::string, LogLevel> warning = {
        "There is no item can random in SkerrinNotificationDataBlueprint, ignore random", LogLevel::WARNING};
    EXPECT_EQ(std::count(log_.Lines.begin(), log_.Lines.end(), warning), 2);
}

// An unusable row is reported and skipped; the rows after it are still scheduled.
TEST_F(NotificationTest, UnusableRowsAreLoggedAndSkipped) {
    // Each bad row fails in its own way: a title key that no text row has, a delay of two parts
    // where three are needed, and a window with one hour. The good row stands last to show that
    // the loop goes on after a failure.
    ReadTables(NotificationHeader + "missing_text,\"8,22\",\"1,0,0\",true,nope,fixed\n" +
                   "short_delay,\"8,22\",\"1,0\",true,fixed,fixed\n" +
                   "short_window,\"8\",\"1,0,0\",true,fixed,fixed\n" + "good,\"8,22\",\"3,0,0\",true,fixed,fixed\n",
               TextHeader + "fixed,Title,Body,false\n");
    SetLocalNow(10, 0);
    auto scheduler = MakeScheduler();
    TablesLoaded();
    ASSERT_EQ(scheduler->Sends.size(), 1u);
    EXPECT_EQ(scheduler->Sends[0].Title, "Title");
    EXPECT_EQ(scheduler->Sends[0].Delay, Engine::TimeSpan::FromHours(3));
    // One error for each bad row.
    EXPECT_EQ(log_.Count(LogLevel::ERROR), 3);

    // A custom request for such a row is reported, not thrown at the caller.
    log_.Lines.clear();
    // "missing_text" is not asked for here, since custom requests take the row's texts without a
    // lookup and so would not fail on it.
    EXPECT_NO_THROW(scheduler->SetupCustomNotification("short_delay"));
    EXPECT_NO_THROW(scheduler->SetupCustomNotification("short_window"));
    EXPECT_EQ(log_.Count(LogLevel::ERROR), 2);
    // Still the one send of the initial pass; the two failed requests added none.
    EXPECT_EQ(scheduler->Sends.size(), 1u);
}

// A scheduler that is gone is not reached by a later table load or by the
// end of a permission wait it started.
TEST_F(NotificationTest, DestroyedSchedulerIsNotReached) {
    ReadTables(PackagedText("SkerrinNotification"), PackagedText("SkerrinNotificationData"));
    SetLocalNow(10, 0);
    // Lives outside the block, so the wait can be completed after the scheduler is gone.
    Engine::Async::CompletionSource<> permission;
    {
        auto scheduler = MakeScheduler();
        scheduler->Permission = permission;
        TablesLoaded();
        // The pass is held at the permission check, before any notification goes out.
        EXPECT_TRUE(scheduler->Sends.empty());
    }
    // Completing the permission would resume the pass on a destroyed scheduler if it were still
    // waiting. The second load then checks that the signal subscription ended too.
    permission.TrySetResult();
    TablesLoaded();
    // The recorded sends went with the scheduler, so the log, which belongs to the fixture, has to
    // show that nothing ran.
    EXPECT_EQ(log_.Lines.size(), 0u);
}

// ---- The opened event --------------------------------------------------------

TEST_F(NotificationTest, OpenedNotificationIsTrackedAndLogged) {
    // Tables with a header and no rows still parse, and the opened event needs no rows.
    ReadTables(NotificationHeader, TextHeader);
    auto scheduler = MakeScheduler();
    scheduler->TrackEventClick(NotificationContent("We miss you!", "Your next level is ready."));
    ASSERT_EQ(analytics_.Events.size(), 1u);
    // The cast gives null for an event of another type, and the ASSERT below stops the test before
    // it is dereferenced.
    const auto* opened =
        dynamic_cast<const Core::AnalyticServices::CommonEvents::CustomEvent*>(analytics_.Events[0].get());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->EventName, "LocalNotificationOpened");
    ASSERT_TRUE(opened->EventProperties.has_value());
    ASSERT_EQ(opened->EventProperties->Count(), 1u);
    // The notification's title is the property key and its body the value, so a single property
    // carries both.
    const auto* body = opened->EventProperties->Find("We miss you!");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Text(), "Your next level is ready.");
    const std::vector<std::pair<std::string, LogLevel>> expected = {
        {"zevlog: Notification Opened: We miss you! - Your next level is ready.", LogLevel::LOG}};
    EXPECT_EQ(log_.Lines, expected);
}

}  // namespace
}  // namespace NotificationServicesTest
