/*
 * Starts an endless routine on a component and checks what ends it: deactivating or destroying the
 * object does, clearing the enabled flag does not. A table pairs each action with its expected
 * outcome, and each case runs in a fresh engine.
 */
#include <gtest/gtest.h>

#include "engine/Async/Async.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace RoutineTest {
namespace {

using Engine::Async::Task;

class Ticker : public Engine::Component {
public:
    int Ticks = 0;
    void Begin() {
        StartRoutine([this]() -> Task<> {
            for (;;) {
                // Waits before counting, so Begin alone leaves the count at 0 and three frames
                // make it 3.
                co_await Engine::Async::NextFrame();
                ++Ticks;
            }
        });
    }
};

TEST(ComponentRoutines, RunFrameByFrameAndStopWithTheirObject) {
    struct Case {
        const char* Name;
        void (*Act)(Engine::GameObject*, Ticker*);
        bool KeepsRunning;
    };
    const Case cases[] = {
        {"enabled flag cleared", [](Engine::GameObject*, Ticker* t) { t->SetEnabled(false); }, true},
        {"object deactivated", [](Engine::GameObject* go, Ticker*) { go->SetActive(false); }, false},
        {"object destroyed", [](Engine::GameObject* go, Ticker*) { Engine::Object::Destroy(go); }, false},
    };
    for (const Case& c : cases) {
        Engine::Testing::HeadlessEngine engine;
        auto* go = Engine::GameObject::Create("ticker");
        auto* ticker = go->AddComponent<Ticker>();
        ticker->Begin();
        engine.Step(3);
        EXPECT_EQ(ticker->Ticks, 3) << c.Name;
        // After the destroy case the raw pointer must not be read; the handle is false then, and
        // the checks below are skipped.
        Engine::Ref<Ticker> handle(ticker);
        c.Act(go, ticker);
        engine.Step(2);
        if (c.KeepsRunning) {
            // 3 ticks before the action and 2 after it.
            EXPECT_EQ(ticker->Ticks, 5) << c.Name;
        } else if (handle) {
            EXPECT_EQ(ticker->Ticks, 3) << c.Name;
            EXPECT_EQ(ticker->RunningRoutineCount(), 0u) << c.Name;
        }
    }
}

}  // namespace
}  // namespace RoutineTest
