// One spawn-and-recycle cycle of a pooled object with 10 components against one
// Instantiate-and-Destroy cycle of the same template (goal: the pool at least
// 10x cheaper per cycle). Destroy is deferred to the frame's destruction phase,
// so the Instantiate side steps one frame per 64 cycles to pay for it.
// CycleCostRatio runs both sides in alternating batches within one run and
// reports their per-cycle costs and ratio, which holds steady on a busy machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <utility>

#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/GameObject.hpp"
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

void CycleCostRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Engine::Testing::HeadlessEngine engine;
    PoolSetup setup;
    Engine::GameObject* piece = MakeTemplate();
    setup.Pools.CreatePool(piece, 1);
    double poolSeconds = 0;
    double instantiateSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        PoolCycles(setup.Pools, piece, Batch);
        const auto middle = Clock::now();
        InstantiateCycles(engine, piece, Batch);
        const auto end = Clock::now();
        poolSeconds += std::chrono::duration<double>(middle - start).count();
        instantiateSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const double cycles = static_cast<double>(state.iterations()) * Batch;
    state.counters["pool_ns"] = poolSeconds * 1e9 / cycles;
    state.counters["instantiate_ns"] = instantiateSeconds * 1e9 / cycles;
    state.counters["ratio"] = poolSeconds > 0 ? instantiateSeconds / poolSeconds : 0;
}

BENCHMARK(PoolSpawnAndRecycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);
BENCHMARK(CycleCostRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
