// The container and the signal bus against hand-written code doing the same
// work, in one run: resolving a cached service, building a transient object
// with three dependencies, and firing a signal to ten subscribers.
// TransientCostRatio runs the transient case and its hand-written baseline in
// alternating batches within one run and reports both costs and their ratio
// (goal: the container at most 2x), which holds steady on a busy machine.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/ThreadClock.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"

namespace {

using Engine::DI::DiContainer;

struct ILog {
    virtual ~ILog() = default;
    virtual int Level() const = 0;
};
struct Log : ILog {
    int Level() const override { return 1; }
};
struct IAssets {
    virtual ~IAssets() = default;
};
struct Assets : IAssets {};
struct Clock {
    long Ticks = 0;
};

// Holds references, so a widget doesn't keep its services alive: whoever owns them must outlive
// it. The Deps list names the constructor's parameter types in the same order as the constructor
// takes them.
struct Widget {
    using Inject = Engine::DI::Deps<ILog&, IAssets&, Clock&>;
    Widget(ILog& log, IAssets& assets, Clock& clock) : Log(log), Assets(assets), Time(clock) {}
    ILog& Log;
    IAssets& Assets;
    Clock& Time;
};

// The three services are shared and only Widget is transient, so resolving a widget in a loop
// measures one new object plus three lookups, not the making of the services.
std::shared_ptr<DiContainer> MakeContainer() {
    auto container = DiContainer::Create();
    container->Bind<ILog>().To<Log>().AsCached();
    container->Bind<IAssets>().To<Assets>().AsSingle();
    container->Bind<Clock>().AsCached();
    container->Bind<Widget>().AsTransient();
    container->Start();
    return container;
}

// Hand-written wiring: the services held as members and handed out.
struct HandWired {
    std::shared_ptr<ILog> LogService = std::make_shared<Log>();
    std::shared_ptr<IAssets> AssetService = std::make_shared<Assets>();
    std::shared_ptr<Clock> ClockService = std::make_shared<Clock>();
    // Returns the pointer by value, so the baseline also pays for raising and dropping a reference
    // count on each pass.
    std::shared_ptr<ILog> GetLog() const { return LogService; }
};

void ResolveCachedService(benchmark::State& state) {
    auto container = MakeContainer();
    for (auto _ : state) {
        auto log = container->Resolve<ILog>();
        benchmark::DoNotOptimize(log);
    }
}
BENCHMARK(ResolveCachedService);

void ResolveCachedServiceBaseline(benchmark::State& state) {
    HandWired wired;
    HandWired* services = &wired;
    for (auto _ : state) {
        // Makes the compiler treat the pointer as changed on each pass. Without it, the members
        // could be read once before the loop, and the baseline would look cheaper than real calls.
        benchmark::DoNotOptimize(services);
        auto log = services->GetLog();
        benchmark::DoNotOptimize(log);
    }
}
BENCHMARK(ResolveCachedServiceBaseline);

void TransientWithThreeDependencies(benchmark::State& state) {
    auto container = MakeContainer();
    for (auto _ : state) {
        auto widget = container->Resolve<Widget>();
        benchmark::DoNotOptimize(widget);
    }
}
BENCHMARK(TransientWithThreeDependencies);

void TransientWithThreeDependenciesBaseline(benchmark::State& state) {
    HandWired wired;
    HandWired* services = &wired;
    for (auto _ : state) {
        benchmark::DoNotOptimize(services);
        // One allocation holds both the widget and its reference count. The services are passed as
        // plain references, so their own counts stay untouched.
        auto widget =
            std::make_shared<Widget>(*services->LogService, *services->AssetService, *services->ClockService);
        benchmark::DoNotOptimize(widget);
    }
}
BENCHMARK(TransientWithThreeDependenciesBaseline);

void TransientCostRatio(benchmark::State& state) {
    // Each pass reads the clock three times for 2 x 1024 objects, which spreads the cost of the
    // readings thinly. The time the library itself prints for this benchmark covers a whole pass,
    // both batches together; the costs per object are in the counters.
    constexpr int Batch = 1024;
    auto container = MakeContainer();
    HandWired wired;
    HandWired* services = &wired;
    double containerSeconds = 0;
    double directSeconds = 0;
    for (auto _ : state) {
        const double start = Bench::ThreadClock::Now();
        for (int i = 0; i < Batch; ++i) {
            auto widget = container->Resolve<Widget>();
            benchmark::DoNotOptimize(widget);
        }
        // One reading ends the container's batch and starts the direct one, so no time falls
        // between the two.
        const double middle = Bench::ThreadClock::Now();
        for (int i = 0; i < Batch; ++i) {
            benchmark::DoNotOptimize(services);
            auto widget = std::make_shared<Widget>(*services->LogService, *services->AssetService,
                                                   *services->ClockService);
            benchmark::DoNotOptimize(widget);
        }
        const double end = Bench::ThreadClock::Now();
        containerSeconds += middle - start;
        directSeconds += end - middle;
    }
    // Counts the objects of one side, not both. With one pass and 0.0001024 container seconds,
    // container_ns is 0.0001024 * 1e9 / 1024 = 100.
    const double objects = static_cast<double>(state.iterations()) * Batch;
    state.counters["container_ns"] = containerSeconds * 1e9 / objects;
    state.counters["direct_ns"] = directSeconds * 1e9 / objects;
    // Reports 0 instead of dividing by zero when the direct side measured no time.
    state.counters["ratio"] = directSeconds > 0 ? containerSeconds / directSeconds : 0;
}
BENCHMARK(TransientCostRatio);

struct Scored {
    int Points = 0;
};

void FireToTenSubscribers(benchmark::State& state) {
    Engine::DI::SignalBus bus;
    bus.DeclareSignal<Scored>();
    long total = 0;
    // The handlers hold total by reference, so it must live until the last Fire. Points is 1, so
    // one Fire to the ten handlers raises total by 10.
    for (int i = 0; i < 10; ++i) bus.Subscribe<Scored>([&total](const Scored& s) { total += s.Points; });
    const Scored signal{1};
    for (auto _ : state) {
        bus.Fire(signal);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(FireToTenSubscribers);

// Hand-written event: a list of callbacks called in order.
void FireToTenSubscribersBaseline(benchmark::State& state) {
    std::vector<std::function<void(const Scored&)>> handlers;
    long total = 0;
    for (int i = 0; i < 10; ++i) handlers.emplace_back([&total](const Scored& s) { total += s.Points; });
    auto* list = &handlers;
    const Scored signal{1};
    for (auto _ : state) {
        // Hides from the compiler which callbacks the list holds, so it can't work out the ten
        // calls beforehand and fold them into one addition.
        benchmark::DoNotOptimize(list);
        for (auto& handler : *list) handler(signal);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(FireToTenSubscribersBaseline);

}  // namespace
