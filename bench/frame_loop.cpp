// The loop cost of one frame with 10,000 updating components (goal: under
// 1 ms): start calls, update, late update, destruction and draw-hook walks of
// the scene systems, with components whose update does almost nothing.
//
// CostPerComponentVsVirtualCall reports, from one run, the frame's cost per
// updating component against the baseline of a plain virtual call doing the
// same work on as many objects of the same size, each allocated on its own as
// components are (goal: at most 3 times the plain call). Frames and baseline
// passes alternate in batches, timed in the thread's processor time, so a
// busy machine slows both alike.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ThreadClock.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace {

class Spinner : public Engine::Component {
public:
    float Angle = 0.0f;

protected:
    void Update() override { Angle += Engine::Time::DeltaTime(); }
};

// The baseline: the same update behind a plain virtual call.
class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

class PlainSpinner final : public Updatable {
public:
    float Angle = 0.0f;
    void Update() override { Angle += Engine::Time::DeltaTime(); }

private:
    // As large as the component, so both walks touch as much memory.
    char room_[sizeof(Spinner) > sizeof(Updatable) + sizeof(float)
                   ? sizeof(Spinner) - sizeof(Updatable) - sizeof(float)
                   : 1] = {};
};

void FillScene(int count) {
    // A few top-level groups with the updating objects under them.
    for (int group = 0; group < count / 100; ++group) {
        Engine::Transform* parent = Engine::GameObject::Create("Group")->GetTransform();
        for (int i = 0; i < 100; ++i) Engine::GameObject::Create("Spinner", parent)->AddComponent<Spinner>();
    }
}

void FrameWithUpdatingComponents(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    const auto count = static_cast<int>(state.range(0));
    FillScene(count);
    engine.Step();  // the start calls
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void CostPerComponentVsVirtualCall(benchmark::State& state) {
    Engine::Testing::HeadlessEngine engine;
    const auto count = static_cast<int>(state.range(0));
    FillScene(count);
    std::vector<std::unique_ptr<Updatable>> plain;
    plain.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) plain.push_back(std::make_unique<PlainSpinner>());
    engine.Step();  // the start calls

    constexpr int Batch = 8;
    double frameSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const double start = Bench::ThreadClock::Now();
        for (int i = 0; i < Batch; ++i) engine.Step();
        const double middle = Bench::ThreadClock::Now();
        for (int i = 0; i < Batch; ++i)
            for (const auto& object : plain) object->Update();
        const double end = Bench::ThreadClock::Now();
        benchmark::ClobberMemory();
        frameSeconds += middle - start;
        plainSeconds += end - middle;
    }
    const double calls = static_cast<double>(state.iterations()) * Batch * count;
    const double perComponent = frameSeconds * 1e9 / calls, perCall = plainSeconds * 1e9 / calls;
    state.counters["frame_us"] = frameSeconds * 1e6 / (static_cast<double>(state.iterations()) * Batch);
    state.counters["per_component_ns"] = perComponent;
    state.counters["virtual_call_ns"] = perCall;
    state.counters["ratio"] = perCall > 0 ? perComponent / perCall : 0;
}

BENCHMARK(CostPerComponentVsVirtualCall)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
