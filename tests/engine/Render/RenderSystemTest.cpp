/*
 * Runs the global RenderSystem through PlayerLoop steps against back ends without a screen, then
 * checks pixels, queued events and the saved picture. A test installs a back end, registers passes
 * that draw through a Renderer, and steps the loop; a step pumps platform events, runs the passes
 * and presents the frame. RenderSystem, Display, PlayerLoop and EventQueue are shared by the whole
 * process, so the fixture resets the first three around each test. The last test reaches the same
 * path through AppWindow, which installs its own back end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Render/AppWindow.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Render/Texture.hpp"
#include "tests/engine/Render/RenderTestSupport.hpp"

namespace RenderSystemTest {
namespace {

using namespace Engine::Render;

// A back end whose platform reports the events a test hands it.
class ScriptedBackend : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    // Events for the coming pump only. PumpEvents empties the list, so a test fills it again
    // before the step that should see new input.
    std::vector<PlatformEvent> Next;
    int Presented = 0;

    void PumpEvents(EventQueue& queue) override {
        for (const auto& e : Next) queue.Push(e);
        Next.clear();
    }
    void Present() override { ++Presented; }
};

// The references below name process-wide objects, so a pass, size or quit request left by one test
// would show up in the next.
class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystem& system = RenderSystem::Main();
    Engine::PlayerLoop& loop = Engine::PlayerLoop::Main();

    void SetUp() override {
        system.ResetForTests();
        Display::ResetForTests();
        loop.Reset();
    }
    // Resetting here as well as in SetUp keeps leftovers away from tests outside this fixture,
    // which do not call SetUp.
    void TearDown() override {
        system.ResetForTests();
        Display::ResetForTests();
        loop.Reset();
    }
};

TEST_F(RenderSystemTest, DrawsBackgroundAndPassesInOrderEveryFrame) {
    ScriptedBackend backend(40, 20);
    system.SetBackend(&backend);
    EXPECT_EQ(Display::Width(), 40);  // the screen is the back end's frame
    const Color32 background(1, 2, 3);
    system.SetBackground(background);
    // The passes write to this list through a reference, so the loop is stepped only while this
    // body runs.
    std::vector<std::string> order;
    system.AddPass(10, "left red", [&](Renderer& r) {
        order.push_back("left red");
        r.FillRect({0, 0, 20, 20}, Color32(255, 0, 0));
    });
    // Added second with the lower number 5, yet expected to run first. The two passes numbered 10
    // run in the order they were added.
    system.AddPass(5, "all blue", [&](Renderer& r) {
        order.push_back("all blue");
        r.PushClip({0, 0, 30, 20});  // left pushed: the next pass must not be cut
        r.FillRect({0, 0, 30, 20}, Color32(0, 0, 255));
    });
    const auto later = system.AddPass(10, "right green", [&](Renderer& r) {
        order.push_back("right green");
        r.FillRect({35, 0, 5, 20}, Color32(0, 255, 0));
    });
    loop.Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"all blue", "left red", "right green", "all blue", "left red",
                                               "right green"}));
    EXPECT_EQ(backend.Presented, 2);
    EXPECT_EQ(system.FramesRendered(), 2);
    // Blue covers x 0 to 29 and red is drawn over x 0 to 19 later, so x = 5 is red and x = 25
    // stays blue. No pass touches x 30 to 34.
    EXPECT_PIXEL(backend, 5, 5, Color32(255, 0, 0));
    EXPECT_PIXEL(backend, 25, 5, Color32(0, 0, 255));
    EXPECT_PIXEL(backend, 32, 5, background);
    // Green starts at x = 35, beyond the 30-pixel clip that the blue pass left pushed. Seeing it
    // proves that the clip ended with its pass.
    EXPECT_PIXEL(backend, 37, 5, Color32(0, 255, 0));
    system.RemovePass(later);
    loop.Step(1);
    // The green of the earlier frames must be gone, so a frame starts from the background and not
    // from the previous picture.
    EXPECT_PIXEL(backend, 37, 5, background);
}

TEST_F(RenderSystemTest, AFailingPassIsReportedAndTheFrameGoesOn) {
    auto console = Engine::ConsoleCapture::Install();
    ScriptedBackend backend(10, 10);
    system.SetBackend(&backend);
    system.AddPass(0, "broken", [](Renderer&) { throw std::runtime_error("boom"); });
    system.AddPass(1, "fine", [](Renderer& r) { r.FillRect({0, 0, 10, 10}, Color32::White()); });
    // The step has to return normally although the first pass throws; the later pass still draws
    // and the frame is still presented.
    loop.Step(1);
    EXPECT_TRUE(console->Contains("boom"));
    EXPECT_PIXEL(backend, 5, 5, Color32::White());
    EXPECT_EQ(backend.Presented, 1);
}

TEST_F(RenderSystemTest, TheFrameFollowsTheScreenSizeFromTheNextFrame) {
    ScriptedBackend backend(40, 20);
    system.SetBackend(&backend);
    loop.Step(1);
    Display::SetSize(64, 32);
    // SetSize changes the requested size at once, but the back end keeps its old frame until the
    // next step, so a frame does not change size halfway.
    EXPECT_EQ(backend.Width(), 40);
    loop.Step(1);
    EXPECT_EQ(backend.Width(), 64);
    EXPECT_EQ(backend.Height(), 32);
    // (63, 31) is the last pixel of the 64 x 32 frame, so the new area is cleared too and not only
    // the old 40 x 20 part.
    EXPECT_PIXEL(backend, 63, 31, RenderSystem::DefaultBackground);
}

TEST_F(RenderSystemTest, PlatformEventsFillTheQueueOncePerFrameAndQuitEndsTheLoop) {
    ScriptedBackend backend(10, 10);
    system.SetBackend(&backend);
    PlatformEvent key;
    key.Type = PlatformEventType::KeyDown;
    key.Key = 27;
    backend.Next = {key};
    loop.Step(1);
    ASSERT_EQ(EventQueue::Main().Events().size(), 1u);
    EXPECT_EQ(EventQueue::Main().Events()[0].Key, 27);
    EXPECT_FALSE(loop.QuitRequested());
    system.PumpEvents();  // a second pump in the same frame reads nothing new
    // The scripted list is already empty here, so a second pump that cleared the queue first would
    // lose the key. The event must stay readable for the whole frame.
    EXPECT_EQ(EventQueue::Main().Events().size(), 1u);
    loop.Step(1);
    // Without new input the next frame starts with an empty queue; the key is not delivered twice.
    EXPECT_TRUE(EventQueue::Main().Events().empty());
    PlatformEvent quit;
    quit.Type = PlatformEventType::Quit;
    backend.Next = {quit};
    loop.Step(1);
    EXPECT_TRUE(EventQueue::Main().Contains(PlatformEventType::Quit));
    EXPECT_TRUE(loop.QuitRequested());
}

TEST_F(RenderSystemTest, HeadlessAppWindowWritesTheLastFrame) {
    RenderTest::TempDir dir;
    AppWindowOptions options;
    options.Headless = true;
    options.HeadlessWidth = 90;
    options.HeadlessHeight = 160;
    options.Screenshot = dir.File("shot.png");
    {
        // Opening installs the window's back end in the render system. The window is destroyed at
        // the end of this block, which must detach it again.
        auto window = AppWindow::Open(options);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->Backend().Name(), "headless");
        EXPECT_EQ(system.Backend(), &window->Backend());
        int frame = 0;
        system.AddPass(0, "frame number", [&](Renderer& r) {
            ++frame;
            // The bar is 10, 20 and then 30 pixels wide. At x = 25 only the third frame is yellow,
            // and x = 35 is beyond all three bars.
            r.FillRect({0, 0, 10.0f * frame, 10}, Color32(255, 255, 0));
        });
        loop.Step(3);
        EXPECT_TRUE(window->Finish());
    }
    EXPECT_EQ(system.Backend(), nullptr);
    auto shot = Texture::FromFile(options.Screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 90);
    EXPECT_EQ(shot->Height(), 160);
    EXPECT_EQ(shot->GetPixel(25, 5), Color32(255, 255, 0));  // the third frame's bar
    EXPECT_EQ(shot->GetPixel(35, 5), RenderSystem::DefaultBackground);
    EXPECT_EQ(shot->GetPixel(45, 100), RenderSystem::DefaultBackground);

    auto console = Engine::ConsoleCapture::Install();
    // The folders in this path do not exist, so saving fails. Finish reports that through its
    // result and the console, without throwing.
    options.Screenshot = dir.File("missing/folder/shot.png");
    auto window = AppWindow::Open(options);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->Finish());
    EXPECT_TRUE(console->Contains("Screenshot not saved"));
}

}  // namespace
}  // namespace RenderSystemTest
