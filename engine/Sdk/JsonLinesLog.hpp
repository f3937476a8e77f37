#pragma once
// A developer-readable log of what the game asked an outside SDK: one JSON
// object per line, appended to a file in the persistent-data folder. Each line
// starts with the UTC time of the call ("time"), then the call's own members.
//
// The folder is looked up on every append, so a data folder set after the log
// was made is honoured. Texts that are not valid UTF-8 are written with the
// replacement character rather than failing the call. A write that fails is
// reported once on the console; the game goes on without the log.
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine::Sdk {

class JsonLinesLog {
public:
    // fileName is a plain file name inside the persistent-data folder.
    explicit JsonLinesLog(std::string fileName);

    // Safe from any thread; lines keep the order of the calls.
    void Append(const nlohmann::ordered_json& call);
    std::filesystem::path Path() const;

private:
    std::string fileName_;
    std::mutex mutex_;
    bool warned_ = false;
};

}  // namespace Engine::Sdk
