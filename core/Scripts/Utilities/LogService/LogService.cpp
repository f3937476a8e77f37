/*
 * Every call ends in a direct write to the engine console, with no state kept between calls.
 * Warning, Error and Init go through Log, which picks the output by level, while the exception
 * calls write to the console themselves. Coloured lines are built by ColoredText, which converts
 * each channel with ChannelByte.
 */
#include "core/Scripts/Utilities/LogService/LogService.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities {

void LogService::Log(std::string_view logContent, LogLevel logLevel) {
    switch (logLevel) {
        case LogLevel::LOG:
            Engine::Console::Log(logContent);
            return;
        case LogLevel::WARNING:
            Engine::Console::LogWarning(logContent);
            return;
        case LogLevel::ERROR:
            Engine::Console::LogError(logContent);
            return;
        case LogLevel::EXCEPTION:
            return;
    }
    // Reached only by a number cast to LogLevel that matches no case, since each case above
    // returns.
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'logLevel') Actual value was " +
        std::to_string(static_cast<int>(logLevel)) + ".");
}

void LogService::LogWithColor(std::string_view logContent, std::optional<Engine::Color> c) {
    Engine::Console::Log(ColoredText(logContent, c));
}

void LogService::Warning(std::string_view logContent) {
    Log(logContent, LogLevel::WARNING);
}

void LogService::Error(std::string_view logContent) {
    Log(logContent, LogLevel::ERROR);
}

void LogService::Exception(const std::exception& exception) {
    Engine::Console::LogException(exception);
}

void LogService::Exception(const std::exception& exception, std::string_view message) {
    Engine::Console::LogError(message);
    Engine::Console::LogException(exception);
}

void LogService::Init() {
    Log("--Init Log service!--", LogLevel::LOG);
}

std::uint8_t LogService::ChannelByte(float channel) {
    // The product in single precision, as the channel is; a cast of an
    // out-of-range float to an integer is undefined, so the wrap is computed.
    const float scaled = channel * 255.0f;
    // fmod of an infinity is NaN, and casting NaN to an integer is undefined, so these values
    // leave early.
    if (!std::isfinite(scaled)) return 0;
    // fmod keeps the sign of its first operand, so a negative channel needs 256 added to land in
    // 0..255. A channel of 2.0 gives 510 and then 254; -2.0 gives -510, then -254, then 2.
    double wrapped = std::fmod(std::trunc(static_cast<double>(scaled)), 256.0);
    if (wrapped < 0) wrapped += 256.0;
    return static_cast<std::uint8_t>(wrapped);
}

std::string LogService::ColoredText(std::string_view text, std::optional<Engine::Color> c) {
    const Engine::Color color = c.value_or(Engine::Color::White());
    // Alpha is not written. Red 1, green 0.5 and blue 0 give "#FF7F00", as 127.5 is cut to 127.
    // The text is passed as an argument, so braces inside it are not read as format fields.
    return fmt::format("<color=#{0:02X}{1:02X}{2:02X}>{3}</color>", ChannelByte(color.R),
                       ChannelByte(color.G), ChannelByte(color.B), text);
}

}  // namespace Tarnwell::Scripts::Utilities
