#pragma once
// Read-only zip archives (table archives may be downloaded). Entries are read
// whole into memory with a cap on their uncompressed size and a budget for all
// that is inflated from one archive, and are extracted only under their bare
// file name: an entry whose path climbs out of the folder or is absolute is
// refused and reported, never written. An archive whose directory points two
// entries at the same bytes (a small file posing as gigabytes) is refused.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Storage/Files.hpp"

typedef struct zip zip_t;

namespace Engine::Storage {

enum class ZipError {
    CannotOpen,       // the file is missing or unreadable
    NotAZip,          // the file is not a zip archive
    CorruptArchive,   // the archive's directory is inconsistent
    CorruptEntry,     // an entry's data does not decompress or fails its checksum
    EntryTooLarge,    // an entry is larger than the cap
    ArchiveTooLarge,  // the entries read inflate past the archive's budget
    Unsupported,      // encrypted entry or unknown compression
    Closed,           // the archive was closed
};

class ZipException : public IOException {
public:
    ZipException(ZipError error, const std::string& message) : IOException(message), error_(error) {}
    const char* TypeName() const noexcept override { return "ZipException"; }
    ZipError Error() const noexcept { return error_; }

private:
    ZipError error_;
};

struct ZipEntry {
    std::uint64_t Index = 0;
    std::string Path;        // as stored, with its folders
    std::uint64_t Size = 0;  // uncompressed, as the archive states it
    std::uint64_t CompressedSize = 0;
    bool IsDirectory = false;

    // The last part of the path, after any "/" or "\".
    std::string_view FileName() const;
    // Why the path may not be written under a folder ("" when it may): it is
    // absolute, climbs out with "..", or its file name is not a plain name.
    std::string UnsafePathReason() const;
};

struct ZipRefusal {
    std::string EntryPath;
    std::string Reason;
};

struct ZipExtractResult {
    std::vector<std::filesystem::path> Extracted;  // in entry order
    std::vector<ZipRefusal> Refused;
};

class ZipArchive {
public:
    static constexpr std::uint64_t DefaultMaxEntrySize = 64ull * 1024 * 1024;
    static constexpr std::uint64_t DefaultMaxTotalSize = 256ull * 1024 * 1024;

    // Throws ZipException (CannotOpen, NotAZip, CorruptArchive: also when
    // entries share data). `maxTotalSize` bounds the bytes inflated by all
    // reads of this archive together.
    explicit ZipArchive(const std::filesystem::path& path, std::uint64_t maxTotalSize = DefaultMaxTotalSize);
    ~ZipArchive();
    ZipArchive(ZipArchive&& other) noexcept;
    ZipArchive& operator=(ZipArchive&& other) noexcept;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Every entry, folders included, in archive order.
    const std::vector<ZipEntry>& Entries() const { return entries_; }
    // The entry with exactly this stored path, or null.
    const ZipEntry* Find(std::string_view path) const;

    // One whole entry. Throws ZipException (CorruptEntry, EntryTooLarge,
    // ArchiveTooLarge, Unsupported, Closed).
    Bytes ReadBytes(const ZipEntry& entry, std::uint64_t maxSize = DefaultMaxEntrySize);
    std::string ReadText(const ZipEntry& entry, std::uint64_t maxSize = DefaultMaxEntrySize);

    // Writes each file entry the filter accepts (all when none is given) to
    // folder / its bare file name, each through a temporary file and a rename.
    // Unsafe paths and second entries with an already used file name are
    // refused, reported on the console and listed; a damaged entry throws.
    ZipExtractResult ExtractTo(const std::filesystem::path& folder,
                               const std::function<bool(const ZipEntry&)>& filter = {},
                               std::uint64_t maxSize = DefaultMaxEntrySize);

    // Logs that an entry is skipped, as extraction does for unsafe paths.
    void ReportRefusal(const ZipEntry& entry, const std::string& reason) const;

    void Close();
    bool IsOpen() const { return archive_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

private:
    template <typename Buffer>
    Buffer Read(const ZipEntry& entry, std::uint64_t maxSize);

    zip_t* archive_ = nullptr;
    std::filesystem::path path_;
    std::vector<ZipEntry> entries_;
    std::uint64_t maxTotalSize_ = DefaultMaxTotalSize;
    std::uint64_t inflated_ = 0;  // by every read so far
};

}  // namespace Engine::Storage
