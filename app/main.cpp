// Starts the engine and the game, runs the frame loop and shuts down.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Render/AppWindow.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Sdk/LinkOpener.hpp"
#include "engine/Storage/Paths.hpp"
#include "game/TappelStart.hpp"

int main(int argc, char** argv) {
    using namespace Tappel::App;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseAppOptions(args);
    if (!parsed.Options) {
        std::fprintf(stderr, "tappel: %s\n%s", parsed.Error.c_str(), AppUsage().c_str());
        return 2;
    }
    const AppOptions& options = *parsed.Options;
    if (options.ShowHelp) {
        std::printf("%s", AppUsage().c_str());
        return 0;
    }

    if (!options.DataDir.empty()) Engine::Storage::Paths::SetDataFolder(options.DataDir);
    // Links reach the system browser only in a window; headless runs record them.
    if (!options.Headless) Engine::Sdk::LinkOpener::Set(std::make_shared<Engine::Sdk::SystemBrowserOpener>());

    Engine::Render::AppWindowOptions screen;
    screen.Headless = options.Headless;
    screen.Screenshot = options.Screenshot;
    std::string screenError;
    auto window = Engine::Render::AppWindow::Open(screen, &screenError);
    if (!window) {
        std::fprintf(stderr, "%s\n", screenError.c_str());
        return 1;
    }

    Engine::Time::SetTargetFrameRate(60);
    // The scene systems join the frame loop with the empty start scene open.
    Engine::SceneManager::Initialize();
    // The first frame already takes its input snapshot and sends the launch focus.
    Engine::Input::InputSystem::EnsureRegistered();
    // The project container, then the loading scene; the loading screen opens
    // the main scene with the board of the player's level. A tap is a click,
    // Escape the back key; quitting (closing the window, or the last frame of
    // --frames) saves every record, as a pause does.
    if (Velmora::Tappel::TappelStart::Start() == nullptr) {
        std::fprintf(stderr, "tappel: the game could not be composed (see the lines above)\n");
        return 1;
    }
    Engine::PlayerLoop& loop = Engine::PlayerLoop::Main();
    loop.Run(options.Frames);
    return window->Finish() ? 0 : 1;
}
