/*
 * Raises SIGINT and then SIGTERM from inside a running player loop and checks that the loop stops
 * in that same frame. The store value is set but not saved by the test, so finding it on disk
 * afterwards proves that the shutdown wrote it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/QuitSignals.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace QuitSignalsTest {
namespace {

using Engine::Storage::KeyValueStore;

TEST(QuitSignals, InterruptAndTerminateEndTheRunAndItsShutdownSaves) {
    for (const int number : {SIGINT, SIGTERM}) {
        Engine::Testing::HeadlessEngine engine;
        TestSupport::TempFolder temp;
        // The folder is set before the default store is used, because the check after the run
        // looks for settings.sqlite there.
        Engine::Storage::Paths::SetDataFolder(temp.Path());
        KeyValueStore::ResetDefaultForTests();
        KeyValueStore::Default().SetString("LD-LevelData", "{\"CurrentLevel\":3}");  // not saved yet

        struct sigaction before {};
        // With a null new action, sigaction only reads the current handler.
        sigaction(number, nullptr, &before);
        int frames = 0;
        Engine::PlayerLoop& loop = Engine::PlayerLoop::Main();
        const auto id = loop.AddSystem(Engine::FramePhase::UpdateComponents, "Test.Signal", [&] {
            if (++frames == 3) std::raise(number);
        });
        // 3 out of at most 100 frames: the signal ended the run, not the frame limit.
        EXPECT_EQ(loop.Run(100), 3) << number;
        loop.RemoveSystem(id);

        EXPECT_FALSE(loop.IsPlaying());  // shut down
        EXPECT_EQ(KeyValueStore(temp / "settings.sqlite").GetString("LD-LevelData"), "{\"CurrentLevel\":3}");
        struct sigaction after {};
        sigaction(number, nullptr, &after);
        EXPECT_EQ(after.sa_handler, before.sa_handler);  // the earlier handler is back
        EXPECT_FALSE(Engine::QuitSignals::Received());
        KeyValueStore::ResetDefaultForTests();
        Engine::Storage::Paths::ResetForTests();
    }
}

}  // namespace
}  // namespace QuitSignalsTest
