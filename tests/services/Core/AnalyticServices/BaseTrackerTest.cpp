// The tracker base: readiness, naming and parameters, the customisation, the
// trackers' own handlers and the receipt check, and failures kept to one
// tracker.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AnalyticServices/AnalyticServices.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/Data/BaseTracker.hpp"
#include "tests/services/ServicesTestSupport.hpp"

namespace BaseTrackerTest {
namespace {

using namespace Core::AnalyticServices;
using namespace Core::AnalyticServices::CommonEvents;
using Data::AnalyticDictionary;
using Data::AnalyticValue;
using Engine::Reflection::TypeIdOf;

// Drives the tracker base through a probe that records what would reach a back-end, using events
// sent through a real analytics service and signal bus. A tracked event is announced on the bus,
// and each tracker built on that bus holds it until its ready source completes, then passes on the
// property changes and the event under its final name. The fixture registers the event classes
// below so that their names and members can be looked up. It also starts the service before a
// tracker exists, so the launch event does not appear in the probes' records.
class LevelStart : public Data::IEvent {
public:
    int Level = 3;
    std::string PlacementName = "home";
    TAPPEL_FIELDS(LevelStart, TAPPEL_FIELD(Level), TAPPEL_FIELD(PlacementName))
};

// Its own field, its getter and the inherited fields all have to come out as parameters. It also
// shows that mapping and ignoring LevelStart leave a subclass alone.
class BonusLevelStart : public LevelStart {
public:
    bool Doubled() const { return true; }
    double Bonus = 0.5;
    TAPPEL_FIELDS(BonusLevelStart, TAPPEL_GETTER(Doubled), TAPPEL_FIELD(Bonus))
};

// Has no members, so its parameters are an empty dictionary. Its name also tests a run of
// capitals: each one starts a new word, which gives a_b_test.
class ABTest : public Data::IEvent {};

// A field and a property that come out under one key.
class Clash : public Data::IEvent {
public:
    int level_value = 1;
    int LevelValue() const { return 2; }
    TAPPEL_FIELDS(Clash, TAPPEL_FIELD(level_value), TAPPEL_GETTER(LevelValue))
};

// Data left empty means that the tracker was handed no dictionary at all, which differs from an
// empty one.
struct Sent {
    std::string Name;
    std::optional<AnalyticDictionary> Data;
    bool operator==(const Sent&) const = default;
};

// Stands in for a real back-end: its overrides store what the base hands over, and Setup decides
// how its readiness turns out.
class ProbeTracker : public Data::BaseTracker {
public:
    enum class Setup { Ready, Pending, Fails };

    ProbeTracker(std::shared_ptr<Engine::DI::SignalBus> bus, const Engine::Reflection::TypeRegistry& registry,
                 Setup setup = Setup::Ready, Data::AnalyticsEventCustomizationConfig customization = {})
        : BaseTracker(std::move(bus), nullptr, registry), setup_(setup), customization_(std::move(customization)) {
        // Called here and not in the base constructor, because setup runs the overrides below and
        // they need setup_ and ready_, which do not exist until the base has been built.
        BeginSetup();
    }

    Engine::Async::CompletionSource<bool>& TrackerReady() override { return ready_; }
    // The base gets a pointer into customization_, which stays valid as long as the tracker does.
    const Data::EventTypeSet* IgnoreEvents() const override { return &customization_.IgnoreEvents; }
    const Data::EventNameMap* CustomEventKeys() const override { return &customization_.CustomEventKeys; }
    // Returns a copy of a public field, so a test can set its handlers after the tracker has been
    // built.
    std::optional<Data::EventDelegateMap> CustomEventDelegates() override { return delegates; }
    void OnChangedProps(const AnalyticDictionary& changedProps) override { changed.push_back(changedProps); }
    void OnEvent(const std::string& name, const AnalyticDictionary* data) override {
        // The dictionary is copied because only a pointer is passed in; a null pointer is recorded
        // as no data.
        sent.push_back({name, data ? std::optional<AnalyticDictionary>(*data) : std::nullopt});
    }
    // Pending completes nothing and leaves the ready source to the test. In the failing case the
    // exception goes into that source, while the setup task itself still ends normally.
    Engine::Async::Task<> TrackerSetup() override {
        if (setup_ == Setup::Ready) ready_.TrySetResult(true);
        if (setup_ == Setup::Fails) ready_.TrySetException(std::runtime_error("no back-end"));
        co_return;
    }
    void SetUserId(const std::string& userId) override { userIds.push_back(userId); }

    std::optional<Data::EventDelegateMap> delegates;
    std::vector<Sent> sent;
    std::vector<AnalyticDictionary> changed;
    std::vector<std::string> userIds;

private:
    Setup setup_;
    Data::AnalyticsEventCustomizationConfig customization_;
    Engine::Async::CompletionSource<bool> ready_;
};

class BaseTrackerTest : public ::testing::Test {
protected:
    BaseTrackerTest() {
        Engine::Reflection::ModuleBuilder module(world_.Registry(), "Tests");
        module.Class<LevelStart>("LevelStart", "Tests").Interfaces<Data::IEvent>();
        // Naming the base class lets the inherited fields be found along with the subclass's own.
        module.Class<BonusLevelStart>("BonusLevelStart", "Tests").Base<LevelStart>();
        module.Class<ABTest>("ABTest", "Tests").Interfaces<Data::IEvent>();
        module.Class<Clash>("Clash", "Tests").Interfaces<Data::IEvent>();
        bus_->DeclareSignal<Signal::EventTrackedSignal>();
        bus_->DeclareSignal<Signal::SetUserIdSignal>();
        // Runs after the signals are declared, since starting the service already fires the launch
        // event on the bus.
        analytics_->Start();
    }

    // Each tracker joins the shared bus, so an event tracked once reaches every tracker a test has
    // built.
    std::unique_ptr<ProbeTracker> Tracker(ProbeTracker::Setup setup = ProbeTracker::Setup::Ready,
                                          Data::AnalyticsEventCustomizationConfig customization = {}) {
        return std::make_unique<ProbeTracker>(bus_, world_.Registry(), setup, std::move(customization));
    }
    void Track(std::shared_ptr<Data::IEvent> e) { analytics_->Track(std::move(e)); }

    TestSupport::ServicesWorld world_;
    std::shared_ptr<Engine::DI::SignalBus> bus_ = std::make_shared<Engine::DI::SignalBus>();
    Tools::DeviceInfo device_;
    std::unique_ptr<AnalyticServices> analytics_ = std::make_unique<AnalyticServices>(device_, bus_);
};

TEST_F(BaseTrackerTest, EventsGoOutUnderSnakeCaseOrMappedNamesWithTheirMembers) {
    Data::AnalyticsEventCustomizationConfig mapped;
    mapped.CustomEventKeys.Add("LevelStart", "k2x9q1");
    // One map serves both kinds of name: LevelStart names an event class and PlacementName a
    // member of it.
    mapped.CustomEventKeys.Add("PlacementName", "where");
    auto plain = Tracker();
    auto custom = Tracker(ProbeTracker::Setup::Ready, mapped);

    Track(std::make_shared<LevelStart>());
    Track(std::make_shared<BonusLevelStart>());
    Track(std::make_shared<ABTest>());
    auto launched = std::make_shared<GameLaunched>();
    launched->InstallId = "id-1";
    Track(launched);

    const AnalyticDictionary levelParameters{{"level", 3}, {"placement_name", std::string("home")}};
    EXPECT_EQ(plain->sent,
              (std::vector<Sent>{{"level_start", levelParameters},
                                 {"bonus_level_start",
                                  AnalyticDictionary{{"bonus", 0.5},
                                                     {"level", 3},
                                                     {"placement_name", std::string("home")},
                                                     {"doubled", true}}},
                                 {"a_b_test", AnalyticDictionary{}},
                                 {"game_launched",
                                  AnalyticDictionary{{"install_id", std::string("id-1")}, {"first_launch", false}}}}));
    ASSERT_EQ(custom->sent.size(), 4u);
    // Only mapped names change: Level has no entry and keeps its snake-case key, while
    // PlacementName becomes where.
    EXPECT_EQ(custom->sent[0], (Sent{"k2x9q1", AnalyticDictionary{{"level", 3}, {"where", std::string("home")}}}));
    EXPECT_EQ(custom->sent[1].Name, "bonus_level_start") << "the mapping names exactly one class";
}

TEST_F(BaseTrackerTest, IgnoredEventsStillPassTheirPropertyChanges) {
    Data::AnalyticsEventCustomizationConfig ignoring;
    ignoring.IgnoreEvents.Add(TypeIdOf<LevelStart>());
    auto tracker = Tracker(ProbeTracker::Setup::Ready, ignoring);

    // The change is written before the ignored event and therefore travels with it. If the tracker
    // dropped the two together, level_max would be lost, since a change is sent only once.
    analytics_->UserProperties().Set("LevelMax", 7);
    Track(std::make_shared<LevelStart>());
    Track(std::make_shared<BonusLevelStart>());
    ASSERT_EQ(tracker->sent.size(), 1u);
    EXPECT_EQ(tracker->sent[0].Name, "bonus_level_start") << "a subclass is not ignored";
    // A single entry shows that the second event brought no changes of its own.
    EXPECT_EQ(tracker->changed, (std::vector<AnalyticDictionary>{{{"level_max", 7}}}));
}

TEST_F(BaseTrackerTest, CustomEventsGoOutAsTheyAreAndEmptyNamesNotAtAll) {
    Data::AnalyticsEventCustomizationConfig mapped;
    // This entry matches the custom event's name below and must have no effect, because custom
    // events keep the names and keys they were given.
    mapped.CustomEventKeys.Add("ButtonClick", "mapped");
    auto tracker = Tracker(ProbeTracker::Setup::Ready, mapped);

    Track(std::make_shared<CustomEvent>("", AnalyticDictionary{{"a", 1}}));
    Track(std::make_shared<CustomEvent>("ButtonClick", AnalyticDictionary{{"screen_Name", std::string("Home")}}));
    Track(std::make_shared<CustomEvent>("no_parameters"));
    // Only two of the three events arrive, and the one built without parameters is passed on with
    // no dictionary instead of an empty one.
    EXPECT_EQ(tracker->sent, (std::vector<Sent>{{"ButtonClick", AnalyticDictionary{{"screen_Name", std::string("Home")}}},
                                                {"no_parameters", std::nullopt}}));
}

TEST_F(BaseTrackerTest, AFailingEventIsLostForOneTrackerOnly) {
    auto first = Tracker();
    auto second = Tracker();
    int delivered = 0;
    // Subscribed after both trackers, this counter shows whether a failure inside them cuts a
    // delivery short.
    bus_->Subscribe<Signal::EventTrackedSignal>([&] { ++delivered; });

    // Both members of Clash come out as level_value, so building the parameters fails in each
    // tracker. That gives two console errors, one per tracker.
    Track(std::make_shared<Clash>());
    Track(std::make_shared<ABTest>());
    EXPECT_EQ(delivered, 2) << "the caller and later subscribers never see the failure";
    ASSERT_EQ(first->sent.size(), 1u);
    // The event after the failed one still arrives, so a failure does not close the tracker.
    EXPECT_EQ(first->sent[0].Name, "a_b_test");
    EXPECT_EQ(second->sent.size(), 1u);
    EXPECT_EQ(world_.Console().Messages(Engine::ConsoleLevel::Error).size(), 2u);
    EXPECT_TRUE(world_.Console().Contains(Engine::Console::UnhandledPrefix));
}

TEST_F(BaseTrackerTest, OwnHandlersTakeTheirClassesWithTheReceiptChecked) {
    auto tracker = Tracker();
    std::vector<std::string> receipts;
    Data::EventDelegateMap delegates;
    delegates.Add(TypeIdOf<IapTransactionDidSucceed>(), [&](const std::shared_ptr<Data::IEvent>& e, const AnalyticDictionary*) {
        receipts.push_back(dynamic_cast<const IapTransactionDidSucceed&>(*e).Receipt);
    });
    delegates.Add(TypeIdOf<ABTest>(), nullptr);  // an empty entry swallows the event
    tracker->delegates = delegates;

    auto wrapped = std::make_shared<IapTransactionDidSucceed>();
    // A store receipt with all three fields is taken as wrapped, and the handler gets only its
    // Payload, {"json":"x"}.
    wrapped->Receipt = R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"{\"json\":\"x\"}"})";
    auto plain = std::make_shared<IapTransactionDidSucceed>();
    plain->Receipt = "plain receipt";
    auto partial = std::make_shared<IapTransactionDidSucceed>();
    // The TransactionID is missing, so this text does not count as a wrapped receipt and reaches
    // the handler unchanged, as does the one that is not JSON.
    partial->Receipt = R"({"Store":"GooglePlay","Payload":"p"})";
    Track(wrapped);
    Track(plain);
    Track(partial);
    Track(std::make_shared<ABTest>());

    EXPECT_EQ(receipts, (std::vector<std::string>{R"({"json":"x"})", "plain receipt", partial->Receipt}));
    // A class with its own entry skips the normal route, so neither the purchases nor the
    // swallowed event reach OnEvent.
    EXPECT_TRUE(tracker->sent.empty());
    EXPECT_TRUE(world_.Console().Contains(
        "[AnalyticService BaseTracker] Wrong receipt parameter detected. Replacing it with Receipt.Payload"));
}

TEST_F(BaseTrackerTest, EventsWaitForReadinessInOrderAndAFailedSetupDropsThem) {
    auto pending = Tracker(ProbeTracker::Setup::Pending);
    analytics_->UserProperties().Set("a", 1);
    Track(std::make_shared<ABTest>());
    analytics_->UserProperties().Set("b", 2);
    Track(std::make_shared<LevelStart>());
    EXPECT_TRUE(pending->sent.empty());
    // Completing the source delivers the waiting events before the call returns, so the checks can
    // follow at once.
    pending->TrackerReady().TrySetResult(true);
    ASSERT_EQ(pending->sent.size(), 2u);
    EXPECT_EQ(pending->sent[0].Name, "a_b_test");
    EXPECT_EQ(pending->sent[1].Name, "level_start");
    // Each waiting event keeps the changes it was tracked with: a goes with the first and b with
    // the second, and the two are not merged.
    EXPECT_EQ(pending->changed, (std::vector<AnalyticDictionary>{{{"a", 1}}, {{"b", 2}}}));

    auto failed = Tracker(ProbeTracker::Setup::Fails);
    Track(std::make_shared<ABTest>());
    // Fired straight on the bus, so the tracker's own subscription is tested without the analytics
    // service taking part.
    bus_->Fire(Signal::SetUserIdSignal{"u-7"});
    EXPECT_TRUE(failed->sent.empty());
    // A failed setup drops the property changes together with their event.
    EXPECT_TRUE(failed->changed.empty());
    EXPECT_EQ(failed->userIds, std::vector<std::string>{"u-7"}) << "the user id is forwarded ready or not";
}

}  // namespace
}  // namespace BaseTrackerTest
