#pragma once
// The test fixture every layer's tests can build on: a fresh engine state
// (time, player-loop flags, scenes and their objects, tweens, application
// state, input, the asset system with its catalog, resources and record types) with
// the console captured, and frames stepped on a manual clock.
//
//     Engine::Testing::HeadlessEngine engine;
//     auto* go = Engine::GameObject::Create("Player");
//     engine.Step();                       // one frame of 1/60 s
//     EXPECT_TRUE(engine.Console().Contains("..."));
#include <memory>

#include "engine/Console/Console.hpp"

namespace Engine::Testing {

class HeadlessEngine {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    HeadlessEngine();
    // Drops every tween and frees every scene object (without calls), starts
    // input and the player loop afresh, and restores the console output.
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    // Runs the given number of frames of deltaSeconds each on the main player loop.
    void Step(int frames = 1, double deltaSeconds = DefaultFrameSeconds);

    ConsoleCapture& Console() const { return *console_; }

    // What construction does, without the console capture.
    static void ResetEngineState();

private:
    std::shared_ptr<ConsoleCapture> console_;
};

}  // namespace Engine::Testing
