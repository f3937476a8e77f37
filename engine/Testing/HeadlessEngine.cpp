#include "engine/Testing/HeadlessEngine.hpp"

#include "engine/Scene/Application.hpp"
#include "engine/Scene/PlayerLoop.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Tween/TweenControl.hpp"

namespace Engine::Testing {

void HeadlessEngine::ResetEngineState() {
    SceneManager::ResetForTests();  // also registers the scene systems on first use
    Tween::ResetForTests();         // also registers the tween system on first use
    Application::ResetForTests();
    PlayerLoop::Main().Reset();  // quit and shutdown flags, time
}

HeadlessEngine::HeadlessEngine() {
    ResetEngineState();
    console_ = ConsoleCapture::Install();
}

HeadlessEngine::~HeadlessEngine() {
    Tween::ResetForTests();  // tweens may reach what the test kept on its stack
    SceneManager::ResetForTests();
    console_->Uninstall();
}

void HeadlessEngine::Step(int frames, double deltaSeconds) {
    PlayerLoop::Main().Step(frames, deltaSeconds);
}

}  // namespace Engine::Testing
