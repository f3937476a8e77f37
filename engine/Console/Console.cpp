/*
 * Sends each console line to one exchangeable sink. The Log methods build a ConsoleRecord and pass
 * it to Console::Write, which picks up the current sink under a mutex and calls it after
 * unlocking. StandardSink prints to the standard streams, while ConsoleCapture stores records
 * under its own mutex for later queries. Exceptions are first turned into text by Describe and
 * then logged as errors.
 */
#include "engine/Console/Console.hpp"

#include <cstdio>

#include "engine/Core/Errors.hpp"

namespace Engine {
namespace {

class StandardSink : public IConsoleSink {
public:
    void Write(const ConsoleRecord& record) override {
        std::FILE* out = record.Level == ConsoleLevel::Log ? stdout : stderr;
        const char* tag = record.Level == ConsoleLevel::Warning ? "warning: "
                          : record.Level == ConsoleLevel::Error ? "error: "
                                                                : "";
        if (record.Context.empty()) {
            // The message is an argument and not the format string, so percent signs in it print
            // as they are.
            std::fprintf(out, "%s%s\n", tag, record.Message.c_str());
        } else {
            std::fprintf(out, "%s%s (%s)\n", tag, record.Message.c_str(), record.Context.c_str());
        }
        // Flushed per line, so the output is out of the stdio buffer even if the process dies
        // right after.
        std::fflush(out);
    }
};

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers hold SinkMutex while they use the reference. The local static is built on first use, so
// logging also works during static initialization.
std::shared_ptr<IConsoleSink>& CurrentSink() {
    static std::shared_ptr<IConsoleSink> sink = std::make_shared<StandardSink>();
    return sink;
}

std::string Describe(const std::exception& error) {
    return ExceptionTypeName(error) + ": " + error.what();
}

// An exception_ptr can be inspected only by rethrowing it. Null and exceptions not derived from
// std::exception both give "unknown error".
std::string Describe(const std::exception_ptr& error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Describe(e);
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void Console::SetSink(std::shared_ptr<IConsoleSink> sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = sink ? std::move(sink) : std::make_shared<StandardSink>();
}

void Console::Write(const ConsoleRecord& record) {
    std::shared_ptr<IConsoleSink> sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    // Called outside the lock, so a sink may itself log or replace the sink without a deadlock.
    // The local shared_ptr keeps it alive if another thread swaps it meanwhile. Threads can be in
    // here at the same time, so a sink needs its own locking.
    sink->Write(record);
}

void Console::Log(std::string_view message, std::string_view context) {
    Write({ConsoleLevel::Log, std::string(message), std::string(context)});
}

void Console::LogWarning(std::string_view message, std::string_view context) {
    Write({ConsoleLevel::Warning, std::string(message), std::string(context)});
}

void Console::LogError(std::string_view message, std::string_view context) {
    Write({ConsoleLevel::Error, std::string(message), std::string(context)});
}

void Console::LogException(const std::exception& error, std::string_view context) {
    LogError(Describe(error), context);
}

void Console::LogException(const std::exception_ptr& error, std::string_view context) {
    LogError(Describe(error), context);
}

void Console::LogUnhandled(const std::exception_ptr& error, std::string_view context) {
    LogError(std::string(UnhandledPrefix) + Describe(error), context);
}

// The console shares ownership, so the capture goes on recording if the caller drops the pointer,
// until another sink is set.
std::shared_ptr<ConsoleCapture> ConsoleCapture::Install() {
    auto capture = std::make_shared<ConsoleCapture>();
    Console::SetSink(capture);
    return capture;
}

void ConsoleCapture::Write(const ConsoleRecord& record) {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
}

// Returns a copy, so the caller can read it while other threads go on logging.
std::vector<ConsoleRecord> ConsoleCapture::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<std::string> ConsoleCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const auto& record : records_) messages.push_back(record.Message);
    return messages;
}

std::vector<std::string> ConsoleCapture::Messages(ConsoleLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const auto& record : records_)
        if (record.Level == level) messages.push_back(record.Message);
    return messages;
}

// Searches message text alone, not the context or the printed level tag. An empty fragment matches
// as soon as there is one record.
bool ConsoleCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& record : records_)
        if (record.Message.find(fragment) != std::string::npos) return true;
    return false;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

// Puts back the standard output, not the sink that was set before Install. Records already taken
// stay readable.
void ConsoleCapture::Uninstall() { Console::SetSink(nullptr); }

}  // namespace Engine
