/*
 * Collects a download in a temporary file and swaps it into place once it is whole. Write and
 * Commit open that file on demand through Open. fd_ and temporary_ record what is left to clean
 * up: Commit resets each once it is dealt with, so after a throw halfway Discard finds just the
 * remainder.
 */
#include "engine/Net/PartialFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Core/Errors.hpp"

namespace Engine::Net {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowIo(const std::string& what, const fs::path& path, int error) {
    throw IOException(what + " '" + path.string() + "': " + std::strerror(error));
}

std::atomic<unsigned> partCounter{0};

}  // namespace

PartialFile::PartialFile(fs::path destination) : destination_(std::move(destination)) {
    // A path such as `maps/` has an empty filename and is refused here, before anything touches
    // the disk.
    if (destination_.filename().empty())
        throw ArgumentException("Cannot download to '" + destination_.string() + "': not a file path");
}

void PartialFile::Open() {
    const fs::path folder = destination_.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw IOException("Cannot create folder '" + folder.string() + "': " + error.message());
    }
    // Hidden, in the same folder (so the rename stays on one file system), and
    // unique per process and download.
    const std::string name = "." + destination_.filename().string() + ".part-" + std::to_string(::getpid()) +
                             "-" + std::to_string(partCounter.fetch_add(1));
    const fs::path temporary = folder / name;
    // O_EXCL turns an existing file of that name into an error instead of writing into it.
    fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) ThrowIo("Cannot create", temporary, errno);
    // Recorded only after the open succeeded, so Discard never unlinks a file this object did not
    // create.
    temporary_ = temporary;
}

void PartialFile::Write(const char* data, std::size_t size) {
    if (committed_) throw InvalidOperationException("The download's file is already in place.");
    if (fd_ < 0) Open();
    // write may take fewer bytes than asked: with 10 to write and 4 taken, the next round starts 4
    // bytes further on with 6 left.
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Cannot write", temporary_, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void PartialFile::Commit() {
    if (committed_) return;
    if (fd_ < 0) Open();
    // The bytes must be on disk before the rename; otherwise a crash could leave the destination's
    // name on incomplete contents.
    if (::fsync(fd_) != 0) ThrowIo("Cannot sync", temporary_, errno);
    // fd_ is given up before the close, so when close fails Discard does not close the same number
    // again.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) ThrowIo("Cannot write", temporary_, errno);
    if (::rename(temporary_.c_str(), destination_.c_str()) != 0)
        ThrowIo("Cannot replace", destination_, errno);
    committed_ = true;
    temporary_.clear();
    // The rename itself survives a power loss once the folder is synced.
    const fs::path folder = destination_.parent_path();
    // Best effort: the new file is already in place, so a folder that cannot be opened or synced
    // is not reported as a failure.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void PartialFile::Discard() noexcept {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace Engine::Net
