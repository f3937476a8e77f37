// The analytics core: waiting until Start, the launch event with the device
// and install properties, the property and location rules, and delivery
// order when handlers track or write properties themselves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/DI/SignalBus.hpp"
#include "services/Core/AnalyticServices/AnalyticServices.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/EventExtension.hpp"
#include "tests/services/ServicesTestSupport.hpp"

namespace AnalyticServicesTest {
namespace {

using namespace Core::AnalyticServices;
using namespace Core::AnalyticServices::CommonEvents;
using Data::AnalyticDictionary;
using Data::AnalyticValue;

// Checks the analytics core from the receiving side: a subscriber on the signal bus records each
// delivered event with its snake-case name and the property changes sent along, and the tests
// compare that record. NewRun builds a service on the fixture's bus and device info, and events
// tracked before its Start are held back until then. Property writes gather in the service and
// leave with the next event. Since the bus, the device info and the store outlive a service, a
// second NewRun behaves like a later launch of the same install.
struct Delivered {
    std::shared_ptr<Data::IEvent> Event;
    // Stays empty when the signal carries no changes, which the tests tell apart from a set of
    // changes.
    std::optional<AnalyticDictionary> Changed;
    std::string Name;
};

class AnalyticServicesTest : public ::testing::Test {
protected:
    AnalyticServicesTest() {
        // Both signals are declared before anything subscribes to them or fires them.
        bus_->DeclareSignal<Signal::EventTrackedSignal>();
        bus_->DeclareSignal<Signal::SetUserIdSignal>();
        Engine::Sdk::DeviceFacts facts;
        facts.DeviceModel = "Pixel 7";
        facts.Language = Engine::Sdk::SystemLanguage::French;
        facts.Mode = Engine::Sdk::InstallMode::DeveloperBuild;
        Engine::Sdk::Device::SetFacts(facts);
        // Subscribing in the constructor puts this recorder ahead of the subscribers that a test
        // adds later.
        bus_->Subscribe<Signal::EventTrackedSignal>([this](const Signal::EventTrackedSignal& signal) {
            Delivered d{signal.TrackedEvent, std::nullopt, EventExtension::ToSnakeCase(*signal.TrackedEvent, world_.Registry())};
            // The changes are copied by value, so the record does not depend on the signal once
            // the handler has returned.
            if (signal.ChangedProps) d.Changed = *signal.ChangedProps;
            delivered_.push_back(std::move(d));
        });
    }

    std::unique_ptr<AnalyticServices> NewRun() { return std::make_unique<AnalyticServices>(device_, bus_); }

    // Declared first and so destroyed last; the recorder uses its registry to turn event classes
    // into names.
    TestSupport::ServicesWorld world_;
    std::shared_ptr<Engine::DI::SignalBus> bus_ = std::make_shared<Engine::DI::SignalBus>();
    Tools::DeviceInfo device_;
    std::vector<Delivered> delivered_;
};

TEST_F(AnalyticServicesTest, EventsWaitForStartAndTheFirstCarriesTheStartProperties) {
    auto analytics = NewRun();
    analytics->Track(std::make_shared<FocusIn>());
    // Written before Start under a free key, this value waits along with the event and comes out
    // first in the list of changes, as level_max.
    analytics->UserProperties().Set("LevelMax", 4);
    EXPECT_TRUE(delivered_.empty());

    analytics->Start();
    // Start adds the device and install properties and the launch event before it lets the queue
    // go. The waiting focus-in is delivered first and takes all ten changes, which leaves none for
    // the launch event.
    ASSERT_EQ(delivered_.size(), 2u);
    EXPECT_EQ(delivered_[0].Name, "focus_in");
    EXPECT_EQ(delivered_[1].Name, "game_launched");
    EXPECT_FALSE(delivered_[1].Changed) << "every change went out with the first event";

    ASSERT_TRUE(delivered_[0].Changed);
    const AnalyticDictionary& changed = *delivered_[0].Changed;
    // The keys come in the order they were written: the early write, then the device properties,
    // then the install properties.
    EXPECT_EQ(changed.Keys(), (std::vector<std::string>{"level_max", "device_locale", "device_model", "platform_name",
                                                         "game_is_testflight", "game_install_mode", "install_id",
                                                         "install_date", "install_timestamp", "install_age"}));
    EXPECT_EQ(changed.At("device_locale"), AnalyticValue("French"));
    EXPECT_EQ(changed.At("device_model"), AnalyticValue("Pixel 7"));
    EXPECT_EQ(changed.At("platform_name"), AnalyticValue("Android"));
    EXPECT_EQ(changed.At("game_is_testflight"), AnalyticValue(false));
    EXPECT_EQ(changed.At("game_install_mode"), AnalyticValue("developerbuild"));
    EXPECT_EQ(changed.At("install_date"), AnalyticValue("20240501"));
    EXPECT_EQ(changed.At("install_age"), AnalyticValue(0));
    // The timestamp is the install time in milliseconds since 1 January 1970, while install_date
    // keeps only the day.
    EXPECT_EQ(changed.At("install_timestamp"),
              AnalyticValue((Engine::DateTime(2024, 5, 1, 8, 0, 0) - Engine::DateTime(1970, 1, 1)).TotalMilliseconds()));

    const auto& launched = dynamic_cast<const GameLaunched&>(*delivered_[1].Event);
    EXPECT_TRUE(launched.FirstLaunch);
    // The length is that of a GUID in text form: 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(launched.InstallId.size(), 36u);
    EXPECT_EQ(changed.At("install_id"), AnalyticValue(launched.InstallId));
    EXPECT_EQ(world_.Store().GetString(Tools::DeviceInfo::InstallDateKey), "05/01/2024 08:00:00");
    EXPECT_FALSE(world_.Store().HasUnsavedChanges()) << "the install facts are kept at once";

    // Once open, an event goes out inside Track.
    analytics->Start();
    analytics->Track(std::make_shared<Heartbeat>());
    ASSERT_EQ(delivered_.size(), 3u) << "a second Start sends no second launch event";
    EXPECT_EQ(delivered_[2].Name, "heartbeat");
}

TEST_F(AnalyticServicesTest, ALaterRunKeepsTheInstallIdAndCountsTheDaysSinceInstall) {
    // This service lives only for the statement, so what the second run knows must come from the
    // device info and the store.
    NewRun()->Start();
    // The launch event is the last one a Start delivers here, which is why back() finds it.
    const std::string id = dynamic_cast<const GameLaunched&>(*delivered_.back().Event).InstallId;
    delivered_.clear();

    // The step is 95 hours, or about 3.96 days, which the install age truncates to 3.
    world_.Clock().Advance(Engine::TimeSpan::FromHours(24 * 3 + 23));
    auto second = NewRun();
    second->Start();
    const auto& launched = dynamic_cast<const GameLaunched&>(*delivered_.back().Event);
    EXPECT_EQ(launched.InstallId, id);
    EXPECT_FALSE(launched.FirstLaunch);
    EXPECT_EQ(second->UserProperties().InstallAge(), 3) << "whole days, truncated";
    EXPECT_EQ(second->UserProperties().InstallDate(), "20240501");
}

TEST_F(AnalyticServicesTest, ADamagedInstallDateLeavesTheInstallPropertiesUnsetButTrackingOpens) {
    // With an id already stored, the damaged date is the only problem. The id is still used, while
    // the date and the age stay unset and the launch event goes out all the same.
    world_.Store().SetString(Tools::DeviceInfo::InstallIdKey, "kept-id");
    world_.Store().SetString(Tools::DeviceInfo::InstallDateKey, "not a date");
    auto analytics = NewRun();
    analytics->Start();
    ASSERT_EQ(delivered_.size(), 1u);
    EXPECT_EQ(analytics->UserProperties().InstallId(), "kept-id");
    EXPECT_EQ(analytics->UserProperties().InstallDate(), std::nullopt);
    EXPECT_FALSE(delivered_[0].Changed->ContainsKey("install_age"));
    EXPECT_TRUE(world_.Console().Contains("The stored install date \"not a date\" is not a date"));
}

TEST_F(AnalyticServicesTest, PropertyChangesTravelOnceWithTheNextEvent) {
    auto analytics = NewRun();
    analytics->Start();
    Data::UserProperties& properties = analytics->UserProperties();
    std::vector<std::string> notified;
    auto subscription = properties.PropertyChanged().Subscribe([&](const std::string& name) { notified.push_back(name); });

    properties.SetUserTotalSpend(5);
    // Writing an equal value is no change, and neither is setting none on a property that holds
    // nothing: both leave the next event's changes and the notifications as they were.
    properties.SetUserTotalSpend(5);             // the same value
    properties.SetUserCsLevel(std::nullopt);     // none
    properties.Set("LevelMax", 3);               // a free key, made snake case
    properties.Set("last_level", std::string("2"));
    properties.Set("level_max", 3);              // the same key and value
    analytics->Track(std::make_shared<FocusOut>());
    analytics->Track(std::make_shared<FocusIn>());

    ASSERT_EQ(delivered_.size(), 3u);
    // Index 0 is the launch event, so these changes belong to focus-out. It takes all three, and
    // focus-in after it has none.
    EXPECT_EQ(delivered_[1].Changed,
              (AnalyticDictionary{{"user_total_spend", 5}, {"level_max", 3}, {"last_level", std::string("2")}}));
    EXPECT_FALSE(delivered_[2].Changed);
    // Subscribers hear the name as the writer gave it, such as LevelMax, whereas the changes are
    // keyed in snake case, such as level_max.
    EXPECT_EQ(notified, (std::vector<std::string>{"UserTotalSpend", "LevelMax", "last_level"}));

    // A value of another type is a change; reading it as the property's type is not.
    properties.Set("UserTotalSpend", std::string("five"));
    // The typed read does not convert the stored text: it gives 0 and writes a console message
    // naming the key and the expected type.
    EXPECT_EQ(properties.UserTotalSpend(), 0);
    EXPECT_TRUE(world_.Console().Contains("attempted to get user_total_spend by wrong type Int32"));
    // A property that was never written reads as none, without being of a wrong type.
    EXPECT_EQ(properties.UserId(), std::nullopt);
}

TEST_F(AnalyticServicesTest, LocationChangesTrackTheMoveAndKeepThePreviousPlace) {
    auto analytics = NewRun();
    analytics->Start();
    delivered_.clear();
    Data::UserProperties& properties = analytics->UserProperties();

    // The setter tracks the move itself, with no call to Track. Three writes give two events,
    // because the second one names the place already set.
    properties.SetLocation(std::string("home"));
    properties.SetLocation(std::string("home"));
    properties.SetLocation(std::string("shop"));

    ASSERT_EQ(delivered_.size(), 2u);
    const auto& first = dynamic_cast<const LocationChange&>(*delivered_[0].Event);
    EXPECT_EQ(first.LocationNext, "home");
    EXPECT_EQ(first.LocationPrev, std::nullopt);
    // The new location travels with the very event it causes, so the value is stored before that
    // event is delivered.
    EXPECT_EQ(delivered_[0].Changed, (AnalyticDictionary{{"location", std::string("home")}}));
    const auto& second = dynamic_cast<const LocationChange&>(*delivered_[1].Event);
    EXPECT_EQ(second.LocationNext, "shop");
    EXPECT_EQ(second.LocationPrev, "home");
    EXPECT_EQ(properties.LocationPrev(), "home");
}

TEST_F(AnalyticServicesTest, TheUserIdIsAnnouncedWhenItChanges) {
    auto analytics = NewRun();
    std::vector<std::string> ids;
    // Subscribed before the first write, so an id missing from the list was not announced, rather
    // than announced too early to be heard.
    bus_->Subscribe<Signal::SetUserIdSignal>([&](const Signal::SetUserIdSignal& s) { ids.push_back(s.UserId); });
    analytics->UserProperties().SetUserId(std::string("before-start"));
    analytics->Start();
    analytics->UserProperties().SetUserId(std::string("u-1"));
    analytics->UserProperties().SetUserId(std::string("u-1"));
    analytics->UserProperties().SetUserIdFacebook(std::string("fb"));
    // The id set before Start is not announced, not even once tracking opens. The repeated u-1 and
    // the Facebook id add nothing either.
    EXPECT_EQ(ids, std::vector<std::string>{"u-1"});
}

TEST_F(AnalyticServicesTest, HandlersThatTrackOrWriteDuringADeliveryDoNotDisturbIt) {
    auto analytics = NewRun();
    analytics->Start();
    delivered_.clear();
    // A first subscriber reacts to focus-out by tracking and writing a property;
    // the recording subscriber comes after it.
    std::vector<std::string> seenBySecond;
    bus_->Subscribe<Signal::EventTrackedSignal>([&](const Signal::EventTrackedSignal& signal) {
        seenBySecond.push_back(EventExtension::ToSnakeCase(*signal.TrackedEvent, world_.Registry()));
    });
    bus_->Subscribe<Signal::EventTrackedSignal>([&](const Signal::EventTrackedSignal& signal) {
        // Without this check the handler would also answer the heartbeat it tracks, and each
        // heartbeat would lead to another.
        if (dynamic_cast<const FocusOut*>(signal.TrackedEvent.get()) == nullptr) return;
        analytics->UserProperties().Set("paused", true);
        // Tracked while focus-out is still being delivered, so the heartbeat has to wait until the
        // remaining subscribers have seen focus-out.
        analytics->Track(std::make_shared<Heartbeat>());
    });
    // Placed after the handler that tracks, this subscriber would see the heartbeat before
    // focus-out if the nested event were delivered at once.
    bus_->Subscribe<Signal::EventTrackedSignal>([&](const Signal::EventTrackedSignal& signal) {
        seenBySecond.push_back("late:" + EventExtension::ToSnakeCase(*signal.TrackedEvent, world_.Registry()));
    });

    analytics->Track(std::make_shared<FocusOut>());
    EXPECT_EQ(seenBySecond, (std::vector<std::string>{"focus_out", "late:focus_out", "heartbeat", "late:heartbeat"}))
        << "every subscriber sees an event before the next one is delivered";
    ASSERT_EQ(delivered_.size(), 2u);
    EXPECT_EQ(delivered_[1].Name, "heartbeat");
    EXPECT_EQ(delivered_[1].Changed, (AnalyticDictionary{{"paused", true}}))
        << "a property written during a delivery goes out with the next event";
}

}  // namespace
}  // namespace AnalyticServicesTest
