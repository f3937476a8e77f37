#pragma once
// The console log service: no state, no filter, no prefix or time stamp.
#include <cstdint>
#include <string>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Deps.hpp"

namespace Tarnwell::Scripts::Utilities {

class LogService : public ILogService {
public:
    void Log(std::string_view logContent, LogLevel logLevel = LogLevel::LOG) override;
    void LogWithColor(std::string_view logContent, std::optional<Engine::Color> c = std::nullopt) override;
    void Warning(std::string_view logContent) override;
    void Error(std::string_view logContent) override;
    void Exception(const std::exception& exception) override;
    void Exception(const std::exception& exception, std::string_view message) override;

    // The injection hook, called once after construction.
    static auto InjectMethods() { return Engine::DI::Methods(&LogService::Init); }
    void Init();

    // The text wrapped in the colour tag, as LogWithColor writes it.
    static std::string ColoredText(std::string_view text, std::optional<Engine::Color> c);
    // A colour channel as a byte: times 255, cut toward zero, low 8 bits kept
    // (1.5 gives 382, kept as 0x7E; -0.5 gives -127, kept as 0x81). NaN and
    // infinities give 0.
    static std::uint8_t ChannelByte(float channel);
};

}  // namespace Tarnwell::Scripts::Utilities
