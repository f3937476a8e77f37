#pragma once
// The one logging entry point of the kit, the template and the game. Services
// receive it by injection; it writes to the engine console.
#include <exception>
#include <optional>
#include <string_view>

#include "core/Scripts/Utilities/LogService/LogLevel.hpp"
#include "engine/Math/Color.hpp"

namespace Tarnwell::Scripts::Utilities {

class ILogService {
public:
    virtual ~ILogService() = default;

    // Writes the text unchanged to the output of its level; EXCEPTION writes
    // nothing. A level outside 1..4 is the argument-out-of-range error.
    virtual void Log(std::string_view logContent, LogLevel logLevel = LogLevel::LOG) = 0;
    // One ordinary line: the text in a colour tag "<color=#RRGGBB>...</color>";
    // white when no colour is given.
    virtual void LogWithColor(std::string_view logContent, std::optional<Engine::Color> c = std::nullopt) = 0;
    virtual void Warning(std::string_view logContent) = 0;
    virtual void Error(std::string_view logContent) = 0;
    // The exception on the console's exception output.
    virtual void Exception(const std::exception& exception) = 0;
    // The message as an error line, then the exception.
    virtual void Exception(const std::exception& exception, std::string_view message) = 0;
};

}  // namespace Tarnwell::Scripts::Utilities
