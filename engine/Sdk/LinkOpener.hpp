#pragma once
// Opening a link in the system browser.
//
//     Engine::Sdk::LinkOpener::Open("https://example.org/terms");
//
// Only absolute http and https links with a host are opened; anything else is
// refused with a console warning, so a link from data or a download can never
// start a program or reach a local file. The link is handed to the browser as
// one argument of an argument vector ("xdg-open <link>"), never through a
// shell. Until the app installs a SystemBrowserOpener (windowed runs), links
// are recorded, not opened: headless runs and tests never start a process.
// Main thread.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdk {

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    // Receives only links that passed LinkOpener's check. False when the
    // browser could not be started.
    virtual bool Launch(const std::string& url) = 0;
};

// Starts "xdg-open <link>" with posix_spawnp and does not wait for it; the
// child is reaped in the background. It gets no open descriptors of the game
// but standard output and error, and reads nothing.
class SystemBrowserOpener : public ILinkOpener {
public:
    bool Launch(const std::string& url) override;
};

// Keeps the links it was given, in order.
class RecordingLinkOpener : public ILinkOpener {
public:
    bool Launch(const std::string& url) override;
    std::vector<std::string> Links() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> links_;
};

class LinkOpener {
public:
    // Checks the link and hands it to the installed opener; false when refused
    // (a warning is written) or when the opener failed.
    static bool Open(std::string_view url);
    // Why the link is not opened, or "" when it may be.
    static std::string RefusalReason(std::string_view url);

    static std::shared_ptr<ILinkOpener> Current();
    // Null goes back to the default, a RecordingLinkOpener.
    static void Set(std::shared_ptr<ILinkOpener> opener);
    static void ResetForTests() { Set(nullptr); }
};

}  // namespace Engine::Sdk
