/*
 * Turns each call into one line of text before taking the lock, then opens the file, appends the
 * line and closes it again, so no file stays open between calls.
 */
#include "engine/Sdk/JsonLinesLog.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Text/Clock.hpp"

namespace Engine::Sdk {

JsonLinesLog::JsonLinesLog(std::string fileName) : fileName_(std::move(fileName)) {}

std::filesystem::path JsonLinesLog::Path() const {
    return Storage::Paths::PersistentDataFolder() / fileName_;
}

void JsonLinesLog::Append(const nlohmann::ordered_json& call) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = Clock::UtcNow().ToIsoString();
    for (const auto& [key, value] : call.items()) line[key] = value;
    // The compact form escapes line breaks inside texts, so one call can never spread over several
    // lines.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';

    std::lock_guard lock(mutex_);
    const std::filesystem::path path = Path();
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing pushes the buffered text out now, so that a write error shows in the stream state
    // tested next.
    if (file) file.flush();
    if (!file && !warned_) {
        warned_ = true;
        const int reason = errno;
        Console::LogWarning("Could not write " + path.string() + ": " + std::strerror(reason) +
                            " (reported once; the game goes on)");
    }
}

}  // namespace Engine::Sdk
