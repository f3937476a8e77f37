/*
 * Fixes the delivery rules of the signal bus: order, changes made during a fire, nesting,
 * exceptions, owners and threads. A signal type has to be declared before it is used, so the tests
 * declare first, then subscribe and fire. Most handlers append to a local list or counter that the
 * test then compares. The last group resolves buses from a parent and a child container and checks
 * which signals pass between them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"

namespace SignalBusTest {
namespace {

using Engine::InvalidOperationException;
using Engine::DI::DiContainer;
using Engine::DI::SignalBus;
using Engine::DI::SubscriptionToken;

struct LevelWon {
    int Level = 0;
};
struct ScreenShown {
    std::string Name;
};
struct Progress {
    int Value = 0;
};
struct NeverDeclared {};

TEST(SignalBus, DeliversInSubscriptionOrderAndTheSameInstanceMayBeFiredAgain) {
    SignalBus bus;
    bus.DeclareSignal<LevelWon>();
    bus.Fire(LevelWon{1});  // no subscriber: nothing happens
    std::vector<std::string> calls;
    bus.Subscribe<LevelWon>([&](const LevelWon& s) { calls.push_back("a" + std::to_string(s.Level)); });
    // A handler may leave out the signal parameter; it is still called in its turn.
    bus.Subscribe<LevelWon>([&] { calls.push_back("b"); });
    LevelWon signal{2};
    bus.Fire(signal);
    // Each fire delivers the signal's current value, so the same object gives "a2" first and "a3"
    // after this change.
    signal.Level = 3;
    bus.Fire(signal);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b", "a3", "b"}));
}

TEST(SignalBus, UnsubscribingDuringAFireSkipsTheRemovedAndNewSubscribersWaitForTheNextFire) {
    SignalBus bus;
    bus.DeclareSignal<LevelWon>();
    std::vector<std::string> calls;
    // Declared before the first handler so that it can capture them by reference. Both are filled
    // in by the time the signal is fired.
    SubscriptionToken self, later;
    self = bus.Subscribe<LevelWon>([&] {
        calls.push_back("self");
        // The handler goes on using its captures after this call, so the bus must keep the running
        // callable alive until it returns.
        bus.Unsubscribe(self);  // its own subscription
        bus.Unsubscribe(later);
        bus.Subscribe<LevelWon>([&] { calls.push_back("new"); });
    });
    bus.Subscribe<LevelWon>([&] { calls.push_back("middle"); });
    later = bus.Subscribe<LevelWon>([&] { calls.push_back("later"); });
    bus.Fire<LevelWon>();
    // "later" was still subscribed when the fire began but was removed before its turn, so it is
    // skipped. "new" was added during the fire and first runs in the next one, after "middle".
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "middle"}));
    calls.clear();
    bus.Fire<LevelWon>();
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "new"}));
    EXPECT_EQ(bus.SubscriberCount<LevelWon>(), 2u);
}

TEST(SignalBus, NestedFiresAreDeliveredDepthFirst) {
    SignalBus bus;
    bus.DeclareSignal<LevelWon>();
    bus.DeclareSignal<ScreenShown>();
    std::vector<std::string> calls;
    bus.Subscribe<LevelWon>([&](const LevelWon&) {
        calls.push_back("won 1");
        // The inner fire runs its handlers before it returns; nothing is queued. "shown End"
        // therefore falls between the two lines of this handler, and "won 2" waits for both.
        bus.Fire(ScreenShown{"End"});
        calls.push_back("won 1 done");
    });
    bus.Subscribe<LevelWon>([&] { calls.push_back("won 2"); });
    bus.Subscribe<ScreenShown>([&](const ScreenShown& s) { calls.push_back("shown " + s.Name); });
    bus.Fire<LevelWon>();
    EXPECT_EQ(calls, (std::vector<std::string>{"won 1", "shown End", "won 1 done", "won 2"}));
}

TEST(SignalBus, UndeclaredSignalsAbsentSubscriptionsAndDuplicateDeclarations) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire(NeverDeclared{}), InvalidOperationException);
    EXPECT_THROW(bus.Subscribe<NeverDeclared>([] {}), InvalidOperationException);
    bus.DeclareSignal<LevelWon>();
    // A repeated declaration on the same bus throws and is not ignored.
    EXPECT_THROW(bus.DeclareSignal<LevelWon>(), InvalidOperationException);
    auto token = bus.Subscribe<LevelWon>([] {});
    bus.Unsubscribe(token);
    // A used token and a default-made one both give false here, while Unsubscribe throws for a
    // subscription that is gone.
    EXPECT_FALSE(bus.TryUnsubscribe(token));
    EXPECT_FALSE(bus.TryUnsubscribe(SubscriptionToken{}));
    EXPECT_THROW(bus.Unsubscribe(token), InvalidOperationException);
}

TEST(SignalBus, DeclaredSignalsAreListedInDeclarationOrderPerBus) {
    auto parent = std::make_shared<SignalBus>();
    SignalBus child(parent);
    EXPECT_TRUE(parent->DeclaredSignals().empty());
    parent->DeclareSignal<ScreenShown>();
    // Declared in the reverse order of the structs above, so the expected list can only come from
    // the order of these calls.
    parent->DeclareSignal<LevelWon>();
    child.DeclareSignal<Progress>();
    using Engine::Reflection::TypeIdOf;
    EXPECT_EQ(parent->DeclaredSignals(), (std::vector{TypeIdOf<ScreenShown>(), TypeIdOf<LevelWon>()}));
    // A bus lists only its own declarations; the parent's two signals do not show up in the child.
    EXPECT_EQ(child.DeclaredSignals(), std::vector{TypeIdOf<Progress>()});
}

TEST(SignalBus, AHandlerExceptionLeavesFireAndLaterHandlersDoNotRun) {
    SignalBus bus;
    bus.DeclareSignal<LevelWon>();
    std::vector<std::string> calls;
    bus.Subscribe<LevelWon>([&] { calls.push_back("first"); });
    bus.Subscribe<LevelWon>([&] { throw std::runtime_error("handler failed"); });
    bus.Subscribe<LevelWon>([&] { calls.push_back("third"); });
    EXPECT_THROW(bus.Fire<LevelWon>(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The bus is still usable after a failed fire.
    EXPECT_THROW(bus.Fire<LevelWon>(), std::runtime_error);
    // The second fire again runs "first" and stops at the throwing handler, so the list grows from
    // one entry to two and never holds "third".
    EXPECT_EQ(calls.size(), 2u);
}

class Hud {
public:
    explicit Hud(SignalBus& bus) : bus_(bus) {}
    void OnWon(const LevelWon& signal) { Won.push_back(signal.Level); }
    void OnShown() { ++Shown; }
    void Bind() {
        // The signal type follows from OnWon's parameter. OnShown has none, so the next line must
        // name the type.
        bus_.Subscribe(this, &Hud::OnWon);
        bus_.Subscribe<ScreenShown>(this, &Hud::OnShown);
    }
    void Unbind() {
        // This form throws when the subscription is absent, while the Try form below does not.
        // Unbind may therefore be called only after a Bind, and once for each.
        bus_.Unsubscribe(this, &Hud::OnWon);
        bus_.TryUnsubscribe<ScreenShown>(this, &Hud::OnShown);
    }
    std::vector<int> Won;
    int Shown = 0;

private:
    SignalBus& bus_;
};

TEST(SignalBus, MemberHandlersAreKeyedByOwnerAndMethod) {
    SignalBus bus;
    bus.DeclareSignal<LevelWon>();
    bus.DeclareSignal<ScreenShown>();
    // Two owners with the same methods make separate subscriptions, so unbinding one leaves the
    // other in place.
    Hud first(bus), second(bus);
    first.Bind();
    second.Bind();
    EXPECT_THROW(bus.Subscribe(&first, &Hud::OnWon), InvalidOperationException);  // same owner and method
    bus.Fire(LevelWon{4});
    first.Unbind();
    bus.Fire(LevelWon{5});
    bus.Fire<ScreenShown>();
    EXPECT_EQ(first.Won, (std::vector<int>{4}));
    EXPECT_EQ(second.Won, (std::vector<int>{4, 5}));
    // ScreenShown is fired only after first has unbound, so only second counts it.
    EXPECT_EQ(first.Shown, 0);
    EXPECT_EQ(second.Shown, 1);
    EXPECT_FALSE(bus.TryUnsubscribe<ScreenShown>(&first, &Hud::OnShown));
    EXPECT_THROW(bus.Unsubscribe(&first, &Hud::OnWon), InvalidOperationException);
}

TEST(SignalBus, OwnerBoundSubscriptionsAreDroppedOnceTheOwnerIsGone) {
    SignalBus bus;
    bus.DeclareSignal<Progress>();
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> alive = owner;
    int calls = 0;
    // The second callable tells whether the owner still lives. It captures a weak_ptr by value; a
    // shared_ptr here would keep the owner alive and the subscription would never lapse.
    bus.Subscribe<Progress>([&] { ++calls; }, [alive] { return !alive.expired(); });
    bus.Fire<Progress>();
    owner.reset();
    bus.Fire<Progress>();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bus.SubscriberCount<Progress>(), 0u);
}

TEST(SignalBus, WorkerThreadsFireWhileTheMainThreadSubscribesAndUnsubscribes) {
    SignalBus bus;
    bus.DeclareSignal<Progress>();
    std::atomic<int> delivered{0};
    // Runs on several worker threads at once, so the counter must be atomic. Relaxed order is
    // enough because the total is read after the joins.
    auto counting = [&](const Progress&) { delivered.fetch_add(1, std::memory_order_relaxed); };
    bus.Subscribe<Progress>(counting);  // stays for the whole run
    constexpr int kThreads = 4;
    constexpr int kFires = 2000;
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kFires; ++i) bus.Fire(Progress{i});
        });
    go.store(true);
    for (int i = 0; i < 500; ++i) {
        auto token = bus.Subscribe<Progress>(counting);
        bus.Unsubscribe(token);
    }
    // All workers must be joined before the totals are read and before the bus they use goes out
    // of scope.
    for (auto& worker : workers) worker.join();
    // The lasting subscriber alone accounts for 4 * 2000 = 8000 deliveries. The short-lived ones
    // add a number that depends on timing, so this is a lower bound.
    EXPECT_GE(delivered.load(), kThreads * kFires);
    EXPECT_EQ(bus.SubscriberCount<Progress>(), 1u);
}

// ---- Buses of containers ----

class ContainerSignals : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterTypes(registry);
        project = DiContainer::Create(registry);
        // Installed before the declarations below, which throw without a bus.
        Engine::DI::SignalBusInstaller::Install(*project);
        project->DeclareSignal<LevelWon>();
        project->DeclareSignal<ScreenShown>();
    }
    Engine::Reflection::TypeRegistry registry;
    std::shared_ptr<DiContainer> project;
};

TEST_F(ContainerSignals, AChildBusForwardsParentSignalsAndKeepsItsOwnLocal) {
    auto scene = project->CreateSubContainer();
    scene->DeclareSignal<Progress>();
    auto projectBus = project->Resolve<SignalBus>();
    auto sceneBus = scene->Resolve<SignalBus>();
    ASSERT_NE(projectBus, sceneBus);
    EXPECT_EQ(sceneBus->Parent(), projectBus.get());

    std::vector<std::string> calls;
    // The scene does not declare LevelWon itself, so this subscription lands on the project's
    // signal.
    sceneBus->Subscribe<LevelWon>(
        [&](const LevelWon& s) { calls.push_back("scene " + std::to_string(s.Level)); });
    projectBus->Fire(LevelWon{1});  // subscribed through the child, delivered from the parent
    sceneBus->Fire(LevelWon{2});    // fired through the child, reaches the parent's subscribers
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "scene 2"}));

    EXPECT_TRUE(sceneBus->IsDeclared<Progress>());
    EXPECT_FALSE(projectBus->IsDeclared<Progress>());
    EXPECT_THROW(projectBus->Fire(Progress{}), InvalidOperationException);

    // The scene ends: its declarations go, and so do its subscriptions on the
    // project's signals.
    scene->End();
    // The test's own handles to the container and its bus are released too, so that neither keeps
    // the scene's bus alive.
    scene.reset();
    sceneBus.reset();
    projectBus->Fire(LevelWon{3});
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(projectBus->SubscriberCount<LevelWon>(), 0u);
}

TEST_F(ContainerSignals, ARedeclarationInAChildShadowsTheParentOnThatBus) {
    auto scene = project->CreateSubContainer();
    // From here on the scene's bus treats ScreenShown as its own and stops forwarding it.
    scene->DeclareSignal<ScreenShown>();
    auto projectBus = project->Resolve<SignalBus>();
    auto sceneBus = scene->Resolve<SignalBus>();
    int projectCalls = 0, sceneCalls = 0;
    projectBus->Subscribe<ScreenShown>([&] { ++projectCalls; });
    sceneBus->Subscribe<ScreenShown>([&] { ++sceneCalls; });
    sceneBus->Fire<ScreenShown>();
    projectBus->Fire<ScreenShown>();
    // Each fire reaches only the handler on its own bus. If the child still forwarded, both fires
    // would reach both handlers and each count would be 2.
    EXPECT_EQ(sceneCalls, 1);
    EXPECT_EQ(projectCalls, 1);
}

TEST_F(ContainerSignals, DeclaringNeedsTheBusInstalled) {
    auto bare = DiContainer::Create(registry);
    EXPECT_THROW(bare->DeclareSignal<LevelWon>(), InvalidOperationException);
    // The project already has its bus from SetUp, so installing a second one throws.
    EXPECT_THROW(Engine::DI::SignalBusInstaller::Install(*project), InvalidOperationException);
}

}  // namespace
}  // namespace SignalBusTest
