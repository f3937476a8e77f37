/*
 * Turns the command-line words into one options value, or into an error text with no options. The
 * parser walks the words once, left to right, and returns at the first one it can't accept, so
 * later words go unread. A flag given twice keeps its last value.
 */
#include "app/AppOptions.hpp"

#include <charconv>

namespace Tappel::App {

std::string AppUsage() {
    return "usage: tappel [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE]\n"
           "  --headless         draw on an off-screen 1080 x 1920 frame, open no window\n"
           "  --frames N         stop after N frames\n"
           "  --data-dir DIR     where saved records and downloads live\n"
           "  --screenshot FILE  write the last frame as PNG\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value it takes, so the loop doesn't read that word again as a flag.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--frames") {
            if (!value(text)) return {std::nullopt, "--frames needs a number"};
            std::int64_t frames = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
            // from_chars stops at the first character it can't use, so the end check is what turns
            // down "12x". An empty word or a number beyond 64 bits fails through ec.
            if (ec != std::errc() || end != text.data() + text.size() || frames < 0)
                return {std::nullopt, "--frames needs a whole number of frames, not '" + text + "'"};
            options.Frames = frames;
        } else if (arg == "--data-dir") {
            if (!value(options.DataDir) || options.DataDir.empty()) return {std::nullopt, "--data-dir needs a folder"};
        } else if (arg == "--screenshot") {
            if (!value(options.Screenshot) || options.Screenshot.empty())
                return {std::nullopt, "--screenshot needs a file name"};
        } else if (arg == "--help" || arg == "-h") {
            options.ShowHelp = true;
        } else {
            return {std::nullopt, "unknown flag '" + arg + "'"};
        }
    }
    return {options, {}};
}

}  // namespace Tappel::App
