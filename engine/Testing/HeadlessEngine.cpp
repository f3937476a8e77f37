#include "engine/Testing/HeadlessEngine.hpp"

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetSystem.hpp"
#include "engine/Assets/RecordTypes.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Tween/TweenControl.hpp"

namespace Engine::Testing {

namespace {

void ResetAssets() {
    Assets::AssetSystem::ResetForTests();  // after the scenes: their objects are gone
    Assets::AssetCatalog::ResetForTests();
    Assets::Resources::ResetForTests();
    Assets::RecordTypes::ResetForTests();
}

}  // namespace

void HeadlessEngine::ResetEngineState() {
    SceneManager::ResetForTests();  // also registers the scene systems on first use
    Tween::ResetForTests();         // also registers the tween system on first use
    ResetAssets();
    Application::ResetForTests();
    Input::InputSystem::ResetForTests();  // held keys, launch focus, orientation: none until read again
    PlayerLoop::Main().Reset();           // quit and shutdown flags, time
}

HeadlessEngine::HeadlessEngine() {
    ResetEngineState();
    console_ = ConsoleCapture::Install();
}

HeadlessEngine::~HeadlessEngine() {
    Tween::ResetForTests();  // tweens may reach what the test kept on its stack
    SceneManager::ResetForTests();
    ResetAssets();
    Input::InputSystem::ResetForTests();
    PlayerLoop::Main().Reset();  // a test that quit leaves a loop that runs for the next
    console_->Uninstall();
}

void HeadlessEngine::Step(int frames, double deltaSeconds) {
    PlayerLoop::Main().Step(frames, deltaSeconds);
}

}  // namespace Engine::Testing
