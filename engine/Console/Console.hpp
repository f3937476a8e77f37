#pragma once
// The engine console: ordinary lines, warnings and errors. Text passes through
// unchanged (rich-text colour tags stay in the line). Safe from any thread.
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ConsoleLevel { Log, Warning, Error };

struct ConsoleRecord {
    ConsoleLevel Level = ConsoleLevel::Log;
    std::string Message;
    std::string Context;  // name of the context object, empty when none

    bool operator==(const ConsoleRecord&) const = default;
};

class IConsoleSink {
public:
    virtual ~IConsoleSink() = default;
    virtual void Write(const ConsoleRecord& record) = 0;
};

class Console {
public:
    static void Log(std::string_view message, std::string_view context = {});
    static void LogWarning(std::string_view message, std::string_view context = {});
    static void LogError(std::string_view message, std::string_view context = {});
    // An exception goes to the error output with its type, message and origin.
    static void LogException(const std::exception& error, std::string_view context = {});
    static void LogException(const std::exception_ptr& error, std::string_view context = {});
    // Errors nobody observed (fire-and-forget tasks, failing callbacks).
    static void LogUnhandled(const std::exception_ptr& error, std::string_view context = {});

    static constexpr std::string_view UnhandledPrefix = "Unhandled exception: ";

    // Replaces the output (stdout/stderr by default); null restores the default.
    static void SetSink(std::shared_ptr<IConsoleSink> sink);
    static void Write(const ConsoleRecord& record);
};

// Records every console line while it lives, so tests can assert exact lines.
class ConsoleCapture : public IConsoleSink, public std::enable_shared_from_this<ConsoleCapture> {
public:
    static std::shared_ptr<ConsoleCapture> Install();
    ~ConsoleCapture() override = default;

    void Write(const ConsoleRecord& record) override;
    std::vector<ConsoleRecord> Records() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(ConsoleLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear();
    // Restores the default output.
    void Uninstall();

private:
    mutable std::mutex mutex_;
    std::vector<ConsoleRecord> records_;
};

}  // namespace Engine
