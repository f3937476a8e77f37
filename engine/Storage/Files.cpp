/*
 * Reads whole files, replaces files through a rename and vets names that come from data, over
 * POSIX calls and std::filesystem. Both readers run through ReadWhole, and WriteAllText hands its
 * bytes to WriteAllBytes, which keeps a fixed order: write a temporary file, sync it, close it,
 * rename it over the target, sync the folder. Failed reads, writes and removals surface as
 * IOException, refused names and paths as ArgumentException, while the two existence checks answer
 * false. JoinSafe takes its verdict from UnsafeFileNameReason and cleans the name for its message
 * with Printable.
 */
#include "engine/Storage/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/Core/Errors.hpp"

namespace Engine::Storage::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowIo(const std::string& what, const fs::path& path, int error) {
    throw IOException(what + " '" + path.string() + "': " + std::strerror(error));
}

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Gives up ownership: the destructor then sees -1 and closes nothing. Needed where the caller
    // checks close itself, since a second close could hit a descriptor number already reused.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

template <typename Buffer>
Buffer ReadWhole(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowIo("Cannot open", path, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowIo("Cannot read", path, errno);
    // Opening a folder read-only succeeds on POSIX systems, so it is turned away here with a clear
    // reason.
    if (S_ISDIR(info.st_mode)) ThrowIo("Cannot read", path, EISDIR);
    Buffer buffer;
    // The size is a hint only: the file may change while it is read.
    if (info.st_size > 0) buffer.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Cannot read", path, errno);
        }
        if (got == 0) break;
        buffer.insert(buffer.end(), chunk, chunk + got);
    }
    return buffer;
}

void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const fs::path& path) {
    // write may take fewer bytes than asked, so the loop moves on by what was accepted: 100 bytes
    // with 60 taken leaves 40 for the next round.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Cannot write", path, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Syncs the folder so the rename itself survives a power loss.
void SyncFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: the new file is already in place by now, so a failure to open or sync the
    // folder is not reported.
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

std::atomic<unsigned> temporaryCounter{0};

}  // namespace

bool Exists(const fs::path& path) {
    // The error_code overload reports trouble without throwing, so a path that cannot be examined
    // counts as not there.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool DirectoryExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

Bytes ReadAllBytes(const fs::path& path) {
    return ReadWhole<Bytes>(path);
}

std::string ReadAllText(const fs::path& path) {
    return ReadWhole<std::string>(path);
}

void WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // A path such as "saves/" has an empty file name and leaves nothing to rename onto.
    if (path.filename().empty())
        throw ArgumentException("Cannot write to '" + path.string() + "': not a file path");
    const fs::path folder = path.parent_path();
    // Hidden, and unique per process and call, so concurrent writers never share one.
    std::string temporaryName = ".";
    temporaryName += path.filename().string();
    temporaryName +=
        ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter.fetch_add(1));
    const fs::path temporary = folder / temporaryName;
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.Get() < 0) ThrowIo("Cannot create", temporary, errno);
    try {
        WriteFully(fd.Get(), bytes.data(), bytes.size(), temporary);
        // The data must be on disk before the rename; otherwise a power loss could leave the
        // target name on an empty or partial file.
        if (::fsync(fd.Get()) != 0) ThrowIo("Cannot sync", temporary, errno);
        if (::close(fd.Release()) != 0) ThrowIo("Cannot write", temporary, errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowIo("Cannot replace", path, errno);
    } catch (...) {
        // Still owned only when the failure came before the close above; after Release the
        // descriptor is -1.
        if (fd.Get() >= 0) ::close(fd.Release());
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

void WriteAllText(const fs::path& path, std::string_view text) {
    WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw IOException("Cannot create folder '" + path.string() + "': " + error.message());
}

bool Remove(const fs::path& path) {
    std::error_code error;
    const bool removed = fs::remove(path, error);
    if (error) throw IOException("Cannot remove '" + path.string() + "': " + error.message());
    return removed;
}

std::uintmax_t RemoveAll(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t removed = fs::remove_all(path, error);
    if (error) throw IOException("Cannot remove '" + path.string() + "': " + error.message());
    return removed;
}

std::string UnsafeFileNameReason(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name == "." || name == "..") return "the name refers to a folder";
    if (name.find('\0') != std::string_view::npos) return "the name holds a NUL byte";
    if (name.find_first_of("/\\") != std::string_view::npos) return "the name holds a path separator";
    // The first two characters decide: "C:" and "c:x" both count as a drive, while "1:x" passes
    // since 1 is not a letter.
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (drive) return "the name starts with a drive";
    return {};
}

fs::path JoinSafe(const fs::path& folder, std::string_view name) {
    const std::string reason = UnsafeFileNameReason(name);
    if (!reason.empty()) throw ArgumentException("Refused file name '" + Printable(name) + "': " + reason);
    return folder / fs::path(std::string(name));
}

std::string Printable(std::string_view name) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        // Unsigned, so bytes from 0x80 up, as in UTF-8 text, do not turn negative and pass
        // unchanged; 0x1B comes out as \x1B.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Engine::Storage::Files
