// Task and reactive-value costs: many tasks awaiting the next frame (time per
// task, including its frame and the frame step), and setting a reactive value
// followed by ten subscribers (time per set).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Async/Async.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Rx/ReactiveProperty.hpp"

namespace {

using namespace Engine;

Async::Task<> AwaitNextFrame(int* resumed) {
    co_await Async::NextFrame();
    ++*resumed;
}

void BM_TasksAwaitingNextFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Async::Task<>> tasks;
    tasks.reserve(count);
    int resumed = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) tasks.push_back(AwaitNextFrame(&resumed));
        PlayerLoop::Main().Step(1);
        tasks.clear();
    }
    if (resumed != count * static_cast<int>(state.iterations())) state.SkipWithError("a task did not resume");
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per task"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TasksAwaitingNextFrame)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReactiveSetWithTenSubscribers(benchmark::State& state) {
    Rx::ReactiveProperty<int> value(0);
    long long sum = 0;
    std::vector<Rx::DisposablePtr> subscriptions;
    for (int i = 0; i < 10; ++i) subscriptions.push_back(value.Subscribe([&sum](const int& v) { sum += v; }));
    int next = 1;
    for (auto _ : state) {
        value.SetValue(next++);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReactiveSetWithTenSubscribers);

}  // namespace
