// The application itself, started headless and asked to stop by the system.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Storage/Files.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

// POSIX leaves this declaration to the program; passing it to posix_spawn gives the child this
// process's environment.
extern char** environ;

namespace AppQuitTest {
namespace {

// Whether the process has a handler of its own for the signal (its frame
// loop is running); false once it is gone.
bool Catches(pid_t pid, int number) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        // The text after the seven characters of "SigCgt:" is a hexadecimal mask with signal n at
        // bit n - 1: SIGTERM is 15, so its bit is 14, mask 0x4000.
        const std::uint64_t mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (number - 1)) & 1u;
    }
    return false;
}

TEST(AppQuit, InterruptedOrTerminatedHeadlessItEndsCleanlyWithItsScreenshot) {
    for (const int number : {SIGINT, SIGTERM}) {
        // A new folder for each signal, so the screenshot of the first run cannot satisfy the
        // check of the second.
        TestSupport::TempFolder temp;
        const std::string shot = (temp / "shot.png").string();
        std::vector<std::string> args{TAPPEL_APP_BINARY, "--headless", "--data-dir", (temp / "data").string(),
                                      "--screenshot", shot};
        // The pointers lead into the strings of args, which must stay unchanged until the spawn;
        // the closing null ends the list.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        int status = 0;
        bool exited = false;
        // A signal sent before the handler is installed would end the process by its default
        // action, so the test polls for the handler first. An early exit is noticed and reaped
        // here; when the deadline passes, the signal is sent anyway.
        while (!Catches(pid, number) && std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Must come before kill: a reaped process id no longer belongs to the child.
        ASSERT_FALSE(exited) << "the game ended before it was asked to";
        ASSERT_EQ(::kill(pid, number), 0);
        const auto ending = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!exited && std::chrono::steady_clock::now() < ending) {
            exited = ::waitpid(pid, &status, WNOHANG) == pid;
            if (!exited) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Killed and waited for before the failure is reported, so that no child is left running
        // or as a zombie.
        if (!exited) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            FAIL() << "the game did not end on signal " << number;
        }
        // Death by the signal itself also counts as a failure: WIFEXITED is true only for a
        // process that exited on its own.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << number << ", status " << status;
        // Compares just the start of the PNG signature, which shows that an image file was begun,
        // not what it pictures.
        EXPECT_EQ(Engine::Storage::Files::ReadAllText(shot).substr(0, 4), "\x89PNG") << number;
    }
}

}  // namespace
}  // namespace AppQuitTest
