#pragma once
// The command-line flags of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tappel::App {

struct AppOptions {
    bool Headless = false;
    std::int64_t Frames = 0;  // 0: run until quit
    std::string DataDir;      // empty: the per-user data folder
    std::string Screenshot;   // empty: none
    bool ShowHelp = false;
};

// Parses the flags; an unknown flag or a bad value gives an error text instead.
struct ParseResult {
    std::optional<AppOptions> Options;
    std::string Error;
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();

}  // namespace Tappel::App
