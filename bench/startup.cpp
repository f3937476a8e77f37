// Start-up of the composed game, headless: from the project context to the
// first frame that shows the board of the player's level under the in-level
// screen (goal: under 200 ms of work). Frames are stepped back to back on a
// manual clock of 1/60 s, so the figure is the work of start-up, not the
// waits it is made of: the loading bar's last 0.5 s run to 1 is game time,
// reported beside it as "game_seconds", as are the frames it took. The tables
// are read on worker threads; the loop polls between frames for them.
//
// Each iteration starts from a fresh engine and an empty data folder (a first
// start: every record made new); the stored records of one iteration are
// removed before the next.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/Context.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "game/Controller/Level.hpp"
#include "game/GameManager.hpp"
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"
#include "game/TappelStart.hpp"

namespace {

namespace fs = std::filesystem;

bool BoardShown() {
    Engine::DI::DiContainer* scene = Engine::DI::SceneContext::CurrentContainer();
    if (scene == nullptr || !scene->HasBinding<Velmora::Tappel::GameManager>()) return false;
    auto manager = scene->Resolve<Velmora::Tappel::GameManager>();
    auto screen = scene->Resolve<Velmora::Tappel::GamePlayScreenPresenter>();
    return manager->Board() != nullptr && manager->Board()->IsPlaying() &&
           screen->ScreenStatus() == Tarnwell::Scripts::UIModule::ScreenStatus::Opened;
}

void StartUpToTheBoard(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "tappel-bench-startup";
    Engine::Render::HeadlessBackend screen;
    double totalMs = 0.0;
    long frames = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        Engine::Storage::Paths::SetDataFolder(data);
        std::optional<Engine::Testing::HeadlessEngine> engine;
        engine.emplace();
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
        Engine::Render::RenderSystem::Main().ResetForTests();
        Engine::Render::Display::ResetForTests();
        Engine::Render::RenderSystem::Main().SetBackend(&screen);
        Engine::Audio::SoundManager::Instance().ResetForTests();
        Engine::Audio::AudioDevice::Instance().UseSilent();

        const auto begin = std::chrono::steady_clock::now();
        if (Velmora::Tappel::TappelStart::Start() == nullptr) {
            state.SkipWithError("the game could not be composed");
            break;
        }
        int frame = 0;
        for (; frame < 5000 && !BoardShown(); ++frame) engine->Step();
        const auto end = std::chrono::steady_clock::now();
        if (!BoardShown()) {
            state.SkipWithError("the board never showed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        totalMs += std::chrono::duration<double, std::milli>(end - begin).count();
        frames = frame;

        state.PauseTiming();
        Engine::Application::Quit();
        engine->Step();
        Engine::PlayerLoop::Main().Shutdown();
        Engine::Render::RenderSystem::Main().SetBackend(nullptr);
        engine.reset();
        state.ResumeTiming();
    }
    fs::remove_all(data);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["game_seconds"] = static_cast<double>(frames) / 60.0;
    if (state.iterations() > 0)
        std::printf("start-up to the board: %.1f ms of work on average (goal < 200 ms), %ld frames, %.2f s of game time\n",
                    totalMs / static_cast<double>(state.iterations()), frames, static_cast<double>(frames) / 60.0);
}

BENCHMARK(StartUpToTheBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
