// One spawn-and-recycle cycle of a pooled object with 10 components against one
// Instantiate-and-destroy cycle of the same template, in one run (goal: the
// pool at least 10x cheaper per cycle). Destruction is run at once
// (DestroyImmediate) so that each cycle pays for it, as the pool pays for its
// recycle.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace {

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

void PoolSpawnAndRecycle(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    auto container = Engine::DI::DiContainer::Create();
    Tarnwell::Scripts::AssetLibrary::GameAssets assets;
    Tarnwell::Scripts::Utilities::ObjectPoolManager pools(assets, *container);
    Engine::GameObject* piece = MakeTemplate();
    pools.CreatePool(piece, 1);
    for (auto _ : state) {
        Engine::GameObject* copy = pools.Spawn(piece, Engine::Vector3(1, 2, 0));
        benchmark::DoNotOptimize(copy);
        pools.Recycle(copy);
    }
    state.SetItemsProcessed(state.iterations());
}

void InstantiateAndDestroy(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    Engine::GameObject* piece = MakeTemplate();
    for (auto _ : state) {
        Engine::GameObject* copy =
            Engine::Object::Instantiate(piece, Engine::Vector3(1, 2, 0), Engine::Quaternion::Identity());
        benchmark::DoNotOptimize(copy);
        Engine::Object::DestroyImmediate(copy);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(PoolSpawnAndRecycle)->Unit(benchmark::kNanosecond);
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kNanosecond);

}  // namespace
