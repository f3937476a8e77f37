// Opens a real window. The test runs itself again as a child process under
// Xvfb (a virtual X display), so it needs no screen and leaves none open; it
// is skipped where Xvfb is not installed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Render/Texture.hpp"
#include "engine/Render/WindowBackend.hpp"
#include "tests/engine/Render/RenderTestSupport.hpp"

// The environment of this process, copied below with changes to start the child.
extern char** environ;

namespace WindowTest {
namespace {

using namespace Engine::Render;

const Color32 Red(220, 30, 30);

// Returns the first executable match in PATH order, or an empty string, which the caller takes as
// not installed.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The last entry sets end to the string's length and start to one more, which ends the loop.
    // For "/a:/b", start goes 0, 3, 6 against a length of 5.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::filesystem::path candidate =
            std::filesystem::path(dirs.substr(start, end - start)) / program;
        // An empty PATH entry leaves a bare program name without a parent folder; it is passed
        // over and not looked up in the current directory.
        if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return {};
}

// The child: a window under the virtual display, drawn by the render system.
void RunInWindow(const std::string& shotPath) {
    auto window = WindowBackend::Open({});
    // A failed ASSERT leaves only this helper, but the failure is still recorded for the test that
    // called it.
    ASSERT_TRUE(window) << "no window under Xvfb";
    EXPECT_EQ(window->Title(), "Tappel");
    EXPECT_TRUE(window->IsResizable());
    EXPECT_EQ(window->Width(), 540);
    EXPECT_EQ(window->Height(), 960);
    EXPECT_EQ(Display::Orientation(), ScreenOrientation::Portrait);

    RenderSystem& system = RenderSystem::Main();
    Engine::PlayerLoop& loop = Engine::PlayerLoop::Main();
    system.SetBackend(window.get());
    system.AddPass(0, "disc", [](Renderer& r) { r.FillCircle({270, 480}, 100, Red); });
    loop.Step(3);
    EXPECT_EQ(Display::Width(), 540);

    // What the window shows is the frame.
    auto shown = window->ReadWindow();
    ASSERT_TRUE(shown);
    // The disc is centred in the 540 x 960 window, so its middle and a corner are enough to tell
    // drawing from background.
    EXPECT_TRUE(RenderTest::Near(shown->GetPixel(270, 480), Red, 2));
    EXPECT_TRUE(RenderTest::Near(shown->GetPixel(10, 10), RenderSystem::DefaultBackground, 2));
    EXPECT_TRUE(window->SaveScreenshot(shotPath));

    // Closing the window asks the loop to quit.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Goes through SDL's own queue, so the next step has to pump it and pass it on just like a
    // user closing the window.
    SDL_PushEvent(&quit);
    loop.Step(1);
    EXPECT_TRUE(loop.QuitRequested());
    // The render system was given a plain pointer, so it is detached before the window is
    // destroyed at the end of this function.
    system.SetBackend(nullptr);
}

TEST(WindowBackend, OpensAWindowUnderXvfbAndTakesAScreenshot) {
    // The variable marks the child and carries the path for its screenshot. Without this early
    // return the child would start another copy of itself.
    if (const char* shot = std::getenv("TAPPEL_WINDOW_TEST_SHOT")) {
        RunInWindow(shot);
        return;
    }
    const std::string xvfbRun = FindOnPath("xvfb-run");
    if (xvfbRun.empty()) GTEST_SKIP() << "xvfb-run is not installed; the window test needs Xvfb";

    RenderTest::TempDir dir;
    const std::string shot = dir.File("window.png");
    // Resolved here because /proc/self means whichever process reads it; passed on as it is, the
    // link would name another program.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // "-a" picks a free display number, so parallel runs do not collide, and the 1024-pixel screen
    // has room for a window 960 high. The filter has to match this test's name, or the child would
    // run nothing and leave no picture.
    std::vector<std::string> args = {
        xvfbRun, "-a",
        "-s",    "-screen 0 1024x1024x24",
        self,    "--gtest_filter=WindowBackend.OpensAWindowUnderXvfbAndTakesAScreenshot"};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // rfind with position 0 is a prefix test. Old values of the two variables are dropped so
        // that the entries added below are the only ones.
        if (entry.rfind("ASAN_OPTIONS=", 0) != 0 && entry.rfind("TAPPEL_WINDOW_TEST_SHOT=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("TAPPEL_WINDOW_TEST_SHOT=" + shot);
    // The X and D-Bus client libraries keep allocations to the end of the process.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    // These arrays point into the strings of args and env, so neither vector may change before the
    // spawn. The null pointer at the end marks where each array stops.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t child = 0;
    // posix_spawn returns the error number itself, so 0 means success.
    ASSERT_EQ(posix_spawn(&child, xvfbRun.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status has a meaning only after a normal exit; a child killed by a signal is caught
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the window test failed under Xvfb";

    auto picture = Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 960);
    EXPECT_TRUE(RenderTest::Near(picture->GetPixel(270, 480), Red));
    EXPECT_EQ(picture->GetPixel(10, 10), RenderSystem::DefaultBackground);
}

TEST(WindowBackend, WithoutADisplayOpeningFailsWithAReason) {
    // With a driver forced through this variable, opening may succeed without any display, so the
    // check would prove nothing.
    if (std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "SDL_VIDEODRIVER is set";
    const char* display = std::getenv("DISPLAY");
    // Copied because the pointer from getenv may no longer be valid once the variable is removed.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    // EXPECT and not ASSERT: the test must go on after a failure to reach the lines that restore
    // the environment.
    EXPECT_EQ(WindowBackend::Open({}, &error), nullptr);
    EXPECT_FALSE(error.empty());
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    if (!savedWayland.empty()) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

}  // namespace
}  // namespace WindowTest
