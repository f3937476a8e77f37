// The loop cost of one frame with 10,000 updating components (goal: under
// 1 ms): start calls, update, late update, destruction and draw-hook walks of
// the scene systems, with components whose update does almost nothing.
#include <benchmark/benchmark.h>

#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Time.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace {

class Spinner : public Engine::Component {
public:
    float Angle = 0.0f;

protected:
    void Update() override { Angle += Engine::Time::DeltaTime(); }
};

void FrameWithUpdatingComponents(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    const auto count = static_cast<int>(state.range(0));
    // A few top-level groups with the updating objects under them.
    for (int group = 0; group < count / 100; ++group) {
        Engine::Transform* parent = Engine::GameObject::Create("Group")->GetTransform();
        for (int i = 0; i < 100; ++i) Engine::GameObject::Create("Spinner", parent)->AddComponent<Spinner>();
    }
    engine.Step();  // the start calls
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
