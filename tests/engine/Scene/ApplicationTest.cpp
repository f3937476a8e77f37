/*
 * Sends window events and a quit request by hand and checks which notifications reach components,
 * read from the shared Recorder log. Frame recording is off, and TakeLog after the setup discards
 * creation calls such as Awake, so each comparison holds notifications alone.
 */
#include <gtest/gtest.h>

#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Scene/Recorder.hpp"

namespace ApplicationTest {
namespace {

using namespace Engine;
using SceneTests::Recorder;
using SceneTests::TakeLog;
using Log = std::vector<std::string>;

TEST(Application, WindowEventsMapToFocusAndPauseNotifications) {
    Testing::HeadlessEngine engine;
    GameObject::Create("App")->AddComponent<Recorder>()->RecordFrames = false;
    auto* sleeping = GameObject::Create("Sleeping");
    sleeping->AddComponent<Recorder>();
    // Its recorder was awoken while active but must now stay silent, so the logs below hold App
    // lines only.
    sleeping->SetActive(false);
    TakeLog();

    Application::WindowLaunched();
    // A repeated event changes no state and so adds no line; the second minimise below works the
    // same way.
    Application::WindowLaunched();
    EXPECT_EQ(TakeLog(), (Log{"App.Focus(true)"}));
    Application::WindowRestored();  // not minimised: nothing
    Application::WindowMinimized();
    Application::WindowMinimized();
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::IsFocused());
    Application::WindowRestored();
    EXPECT_EQ(TakeLog(), (Log{"App.Focus(false)", "App.Pause(true)", "App.Pause(false)", "App.Focus(true)"}));
}

TEST(Application, QuitEndsTheLoopAndNotifiesAtShutdown) {
    Testing::HeadlessEngine engine;
    GameObject::Create("App")->AddComponent<Recorder>()->RecordFrames = false;
    TakeLog();
    EXPECT_TRUE(Application::IsPlaying());
    Application::Quit();
    EXPECT_TRUE(PlayerLoop::Main().QuitRequested());
    // Quit only raises the request; components hear of it when the loop shuts down.
    EXPECT_TRUE(TakeLog().empty());
    PlayerLoop::Main().Shutdown();
    EXPECT_EQ(TakeLog(), (Log{"App.Quit"}));
    EXPECT_FALSE(Application::IsPlaying());
}

}  // namespace
}  // namespace ApplicationTest
