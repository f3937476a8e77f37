/*
 * Checks a link and passes it to the installed opener. LinkOpener::Open asks RefusalReason first,
 * and only a link with an empty reason reaches Launch. The system opener starts the browser
 * launcher as a separate process and leaves a detached thread to collect its exit status, while
 * the recording opener just stores the link under its mutex.
 */
#include "engine/Sdk/LinkOpener.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/Sdk/SdkSlot.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Text/Uri.hpp"

extern char** environ;

namespace Engine::Sdk {

namespace {

constexpr const char* BrowserLauncher = "xdg-open";

std::string_view Authority(std::string_view url) {
    const std::size_t start = url.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view rest = url.substr(start + 3);
    const std::size_t end = rest.find_first_of("/?#");
    return end == std::string_view::npos ? rest : rest.substr(0, end);
}

// Drops the user part up to the last '@', so "me@" leaves an empty host and the link is refused.
std::string_view HostOf(std::string_view authority) {
    const std::size_t userInfo = authority.rfind('@');
    return userInfo == std::string_view::npos ? authority : authority.substr(userInfo + 1);
}

SdkSlot<ILinkOpener>& LinkOpenerSlot() {
    static SdkSlot<ILinkOpener> slot(
        [] { return std::shared_ptr<ILinkOpener>(std::make_shared<RecordingLinkOpener>()); });
    return slot;
}

}  // namespace

bool SystemBrowserOpener::Launch(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // A spawned process inherits blocked and ignored signals. The empty mask and the default
    // handling keep the game's own signal setup out of the browser.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // The argument vector takes writable char pointers, hence these copies, which must live until
    // posix_spawnp returns.
    std::string program = BrowserLauncher;
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the return value, not in errno.
    const int error = ::posix_spawnp(&child, BrowserLauncher, &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        Console::LogError(std::string("Could not open the link: ") + BrowserLauncher + " did not start (" +
                          std::strerror(error) + ")");
        return false;
    }
    // An ended child stays a zombie until someone waits for it. Waiting here would block the game,
    // so a thread does it and repeats the call when a signal interrupts it. The exit status is not
    // looked at: true means only that the launcher started.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool RecordingLinkOpener::Launch(const std::string& url) {
    std::lock_guard lock(mutex_);
    links_.push_back(url);
    return true;
}

std::vector<std::string> RecordingLinkOpener::Links() const {
    std::lock_guard lock(mutex_);
    return links_;
}

void RecordingLinkOpener::Clear() {
    std::lock_guard lock(mutex_);
    links_.clear();
}

std::string LinkOpener::RefusalReason(std::string_view url) {
    if (!IsAbsoluteUri(url)) return "not an absolute link";
    const std::optional<std::string> scheme = UriScheme(url);
    if (!scheme || (*scheme != "http" && *scheme != "https")) return "only http and https links are opened";
    if (HostOf(Authority(url)).empty()) return "the link names no host";
    return {};
}

bool LinkOpener::Open(std::string_view url) {
    const std::string reason = RefusalReason(url);
    if (!reason.empty()) {
        Console::LogWarning("Refused to open the link \"" + Storage::Files::Printable(url) + "\": " + reason);
        return false;
    }
    return Current()->Launch(std::string(url));
}

std::shared_ptr<ILinkOpener> LinkOpener::Current() {
    return LinkOpenerSlot().Current();
}

void LinkOpener::Set(std::shared_ptr<ILinkOpener> opener) {
    LinkOpenerSlot().Set(std::move(opener));
}

}  // namespace Engine::Sdk
