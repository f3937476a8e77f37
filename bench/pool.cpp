// One spawn-and-recycle cycle of a pooled object with 10 components against one
// Instantiate-and-Destroy cycle of the same template (goal: the pool at least
// 10x cheaper per cycle). Destroy is deferred to the frame's destruction phase,
// so the Instantiate side steps one frame per 64 cycles to pay for it.
// CycleCostRatio runs both sides in alternating batches within one run and
// reports their per-cycle costs (in the thread's processor time) and ratio,
// which holds steady on a busy machine.
// BusySceneCycleCostRatio does the same with 10,000 other live components in
// the scene: a cycle must cost the same however much else is alive, so it also
// reports the pool's cost there against the empty scene's from the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/GameObject.hpp"
#include "bench/ThreadClock.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace {

constexpr int Batch = 64;

// A component with some plain data and a scene reference, like a board piece's parts.
template <int N>
class Part : public Engine::Component {
public:
    int Value = N;
    float Weight = 0.5f * N;
    Engine::Ref<Engine::Transform> Anchor;

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(Anchor);
    }

protected:
    void OnEnable() override { ++Value; }
};

template <int... N>
void AddParts(Engine::GameObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Part<N>>(), ...);
}

Engine::GameObject* MakeTemplate() {
    Engine::GameObject* piece = Engine::GameObject::CreateTemplate("Piece");
    AddParts(*piece, std::make_integer_sequence<int, 10>());
    return piece;
}

struct PoolSetup {
    std::shared_ptr<Engine::DI::DiContainer> Container = Engine::DI::DiContainer::Create();
    Tarnwell::Scripts::AssetLibrary::GameAssets Assets;
    Tarnwell::Scripts::Utilities::ObjectPoolManager Pools{Assets, *Container};
};

void PoolCycles(Tarnwell::Scripts::Utilities::ObjectPoolManager& pools, Engine::GameObject* piece,
                int count) {
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* copy = pools.Spawn(piece, Engine::Vector3(1, 2, 0));
        benchmark::DoNotOptimize(copy);
        pools.Recycle(copy);
    }
}

void InstantiateCycles(Engine::Testing::HeadlessEngine& engine, Engine::GameObject* piece, int count) {
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* copy =
            Engine::Object::Instantiate(piece, Engine::Vector3(1, 2, 0), Engine::Quaternion::Identity());
        benchmark::DoNotOptimize(copy);
        Engine::Object::Destroy(copy);
    }
    engine.Step();  // the destruction phase
}

void PoolSpawnAndRecycle(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    PoolSetup setup;
    Engine::GameObject* piece = MakeTemplate();
    setup.Pools.CreatePool(piece, 1);
    for (auto _ : state) PoolCycles(setup.Pools, piece, Batch);
    state.SetItemsProcessed(state.iterations() * Batch);
}

void InstantiateAndDestroy(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    Engine::GameObject* piece = MakeTemplate();
    for (auto _ : state) InstantiateCycles(engine, piece, Batch);
    state.SetItemsProcessed(state.iterations() * Batch);
}

struct CycleCosts {
    double PoolSeconds = 0;
    double InstantiateSeconds = 0;
};

void TimeBatch(Engine::Testing::HeadlessEngine& engine, PoolSetup& setup, Engine::GameObject* piece,
               CycleCosts& costs) {
    const double start = Bench::ThreadClock::Now();
    PoolCycles(setup.Pools, piece, Batch);
    const double middle = Bench::ThreadClock::Now();
    InstantiateCycles(engine, piece, Batch);
    const double end = Bench::ThreadClock::Now();
    costs.PoolSeconds += middle - start;
    costs.InstantiateSeconds += end - middle;
}

void ReportCosts(benchmark::State& state, const CycleCosts& costs, const char* prefix) {
    const double cycles = static_cast<double>(state.iterations()) * Batch;
    const std::string name(prefix);
    state.counters[name + "pool_ns"] = costs.PoolSeconds * 1e9 / cycles;
    state.counters[name + "instantiate_ns"] = costs.InstantiateSeconds * 1e9 / cycles;
    state.counters[name + "ratio"] = costs.PoolSeconds > 0 ? costs.InstantiateSeconds / costs.PoolSeconds : 0;
}

void CycleCostRatio(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    PoolSetup setup;
    Engine::GameObject* piece = MakeTemplate();
    setup.Pools.CreatePool(piece, 1);
    CycleCosts costs;
    for (auto _ : state) TimeBatch(engine, setup, piece, costs);
    ReportCosts(state, costs, "");
}

// 1,000 live objects of 10 components each, kept alive beside the measured cycles.
std::vector<Engine::GameObject*> FillScene(Engine::GameObject* piece) {
    std::vector<Engine::GameObject*> crowd;
    crowd.reserve(1000);
    for (int i = 0; i < 1000; ++i) crowd.push_back(Engine::Object::Instantiate(piece));
    return crowd;
}

void BusySceneCycleCostRatio(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    PoolSetup setup;
    Engine::GameObject* piece = MakeTemplate();
    setup.Pools.CreatePool(piece, 1);
    // The empty-scene baseline first, then the same cycles beside the crowd.
    constexpr int BaselineBatches = 200;
    CycleCosts empty;
    for (int i = 0; i < BaselineBatches; ++i) TimeBatch(engine, setup, piece, empty);
    const std::vector<Engine::GameObject*> crowd = FillScene(piece);
    engine.Step();  // the crowd starts
    CycleCosts busy;
    for (auto _ : state) TimeBatch(engine, setup, piece, busy);
    const double busyCycles = static_cast<double>(state.iterations()) * Batch;
    const double emptyCycles = static_cast<double>(BaselineBatches) * Batch;
    const double emptyPoolNs = empty.PoolSeconds * 1e9 / emptyCycles;
    const double busyPoolNs = busy.PoolSeconds * 1e9 / busyCycles;
    state.counters["empty_pool_ns"] = emptyPoolNs;
    state.counters["empty_ratio"] = empty.PoolSeconds > 0 ? empty.InstantiateSeconds / empty.PoolSeconds : 0;
    ReportCosts(state, busy, "busy_");
    state.counters["busy_vs_empty_pool"] = emptyPoolNs > 0 ? busyPoolNs / emptyPoolNs : 0;
    benchmark::DoNotOptimize(crowd.data());
}

BENCHMARK(PoolSpawnAndRecycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);
BENCHMARK(CycleCostRatio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusySceneCycleCostRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
