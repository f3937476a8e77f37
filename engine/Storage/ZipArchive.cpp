/*
 * Reads zip archives through libzip. The constructor opens the file, copies its entry list and
 * refuses archives whose entries share data. Read then inflates one entry at a time in chunks,
 * under a limit per entry and a budget for the whole object, and ExtractTo uses it to write chosen
 * entries into one flat folder. Reading changes the budget count without a lock, so threads
 * sharing an archive must take turns.
 */
#include "engine/Storage/ZipArchive.hpp"

#include <zip.h>

#include <set>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/Storage/ZipDirectory.hpp"

namespace Engine::Storage {
namespace {

namespace fs = std::filesystem;

// A failed zip_open leaves only a code and no archive to ask, so a temporary error object supplies
// the text. It is copied before zip_error_fini releases it.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Compression or encryption that cannot be handled, including a missing or wrong password, is told
// apart from damage; every other code counts as a corrupt entry.
ZipError KindOfEntryError(int code) {
    switch (code) {
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
            return ZipError::Unsupported;
        default:
            return ZipError::CorruptEntry;
    }
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

// Both kinds of slash separate: "a/b\c.txt" gives "c.txt", and "maps/" gives an empty name. The
// view points into Path, so it must not outlive the entry or a change to it.
std::string_view ZipEntry::FileName() const {
    const std::string_view path = Path;
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// An empty result means the path passed every check.
std::string ZipEntry::UnsafePathReason() const {
    const std::string_view path = Path;
    if (!path.empty() && IsSeparator(path.front())) return "the path is absolute";
    if (path.size() >= 2 && path[1] == ':') return "the path starts with a drive";
    std::size_t begin = 0;
    // Walks the path segment by segment: "a/../b" yields "a", then "..", and is refused. Only a
    // whole segment counts, so "..a" passes this loop. Running up to and including the size covers
    // the empty segment after a trailing separator.
    while (begin <= path.size()) {
        std::size_t end = begin;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        if (path.substr(begin, end - begin) == "..") return "the path climbs out of its folder";
        begin = end + 1;
    }
    const std::string reason = Files::UnsafeFileNameReason(FileName());
    return reason.empty() ? std::string() : "its file name is not a plain name: " + reason;
}

ZipArchive::ZipArchive(const fs::path& path, std::uint64_t maxTotalSize)
    : path_(path), maxTotalSize_(maxTotalSize) {
    int code = ZIP_ER_OK;
    // No ZIP_CHECKCONS: it refuses archives other tools read fine; every entry
    // is still checked against its CRC as it is read.
    archive_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive_ == nullptr) {
        const std::string message = "Cannot open zip archive '" + path.string() + "': " + ZipErrorText(code);
        // Sorts libzip's codes into "not a zip", "damaged" and, for all the rest, such as a
        // missing file, "cannot open".
        switch (code) {
            case ZIP_ER_NOZIP:
                throw ZipException(ZipError::NotAZip, message);
            case ZIP_ER_INCONS:
            case ZIP_ER_CRC:
            case ZIP_ER_EOF:
            case ZIP_ER_MULTIDISK:
                throw ZipException(ZipError::CorruptArchive, message);
            default:
                throw ZipException(ZipError::CannotOpen, message);
        }
    }
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    entries_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            (stat.valid & ZIP_STAT_NAME) == 0) {
            // The text belongs to the archive, so it is copied before Close frees it. Close is
            // called by hand because the destructor does not run when a constructor throws.
            const std::string reason = zip_strerror(archive_);
            Close();
            throw ZipException(ZipError::CorruptArchive,
                               "Cannot list zip archive '" + path.string() + "': " + reason);
        }
        ZipEntry entry;
        entry.Index = static_cast<std::uint64_t>(i);
        entry.Path = stat.name;
        // A size the archive does not state becomes 0 and passes the early checks in Read; the
        // checks on each chunk still apply.
        entry.Size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
        entry.CompressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) != 0 ? stat.comp_size : 0;
        // A trailing separator is what marks a folder: "maps/" is one, "maps/a.txt" is not.
        entry.IsDirectory = !entry.Path.empty() && IsSeparator(entry.Path.back());
        entries_.push_back(std::move(entry));
    }
    try {
        // Entries that share data would let a small file inflate to many times its size, so such
        // an archive is refused before anything is read from it.
        if (const auto overlap = Detail::FindOverlap(Detail::ReadZipDataSpans(path)))
            throw ZipException(ZipError::CorruptArchive,
                               "Cannot open zip archive '" + path.string() + "': the entries '" +
                                   Files::Printable(overlap->First) + "' and '" +
                                   Files::Printable(overlap->Second) + "' share their data");
    } catch (const ZipException&) {
        Close();
        throw;
    }
}

ZipArchive::~ZipArchive() {
    Close();
}

// The source is left with a null handle, so its destructor frees nothing and reading from it
// reports Closed. The bytes already inflated move along, so a move does not renew the budget.
ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : archive_(std::exchange(other.archive_, nullptr)),
      path_(std::move(other.path_)),
      entries_(std::move(other.entries_)),
      maxTotalSize_(other.maxTotalSize_),
      inflated_(other.inflated_) {}

ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept {
    // Without this test, self-assignment would close the very handle it is about to keep.
    if (this != &other) {
        Close();
        archive_ = std::exchange(other.archive_, nullptr);
        path_ = std::move(other.path_);
        entries_ = std::move(other.entries_);
        maxTotalSize_ = other.maxTotalSize_;
        inflated_ = other.inflated_;
    }
    return *this;
}

void ZipArchive::Close() {
    // Read-only: nothing to write back, so discarding is the whole close.
    if (archive_ != nullptr) zip_discard(std::exchange(archive_, nullptr));
}

// Matches the whole path exactly, and the first of several equal paths wins. The pointer refers
// into entries_, so it lasts only while this object keeps that list.
const ZipEntry* ZipArchive::Find(std::string_view path) const {
    for (const ZipEntry& entry : entries_) {
        if (entry.Path == path) return &entry;
    }
    return nullptr;
}

// Checks the stated size first, to fail before any inflating, and then counts what really comes
// out. Every way out after zip_fopen_index closes the entry's handle by hand.
template <typename Buffer>
Buffer ZipArchive::Read(const ZipEntry& entry, std::uint64_t maxSize) {
    const std::string where = "zip entry '" + Files::Printable(entry.Path) + "' of '" + path_.string() + "'";
    if (archive_ == nullptr)
        throw ZipException(ZipError::Closed, "Cannot read " + where + ": the archive is closed");
    if (entry.Size > maxSize) {
        throw ZipException(ZipError::EntryTooLarge,
                           "Cannot read " + where + ": " + std::to_string(entry.Size) +
                               " bytes is over the limit of " + std::to_string(maxSize));
    }
    const auto overBudget = [&] {
        return ZipException(ZipError::ArchiveTooLarge, "Cannot read " + where +
                                                           ": the archive inflates past its budget of " +
                                                           std::to_string(maxTotalSize_) + " bytes");
    };
    // inflated_ never exceeds maxTotalSize_, so the subtraction cannot wrap. With a budget of 100
    // and 70 used, an entry of 40 is refused because only 30 remain.
    if (entry.Size > maxTotalSize_ - inflated_) throw overBudget();
    zip_file_t* file = zip_fopen_index(archive_, entry.Index, 0);
    if (file == nullptr) {
        const int code = zip_error_code_zip(zip_get_error(archive_));
        throw ZipException(KindOfEntryError(code), "Cannot read " + where + ": " + zip_strerror(archive_));
    }
    Buffer buffer;
    // Reserved only after both checks, so a false stated size cannot ask for more memory than the
    // limits allow.
    buffer.reserve(static_cast<std::size_t>(entry.Size));
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
        if (got < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(file));
            // Copied before zip_fclose, which frees the text.
            const std::string reason = zip_file_strerror(file);
            zip_fclose(file);
            throw ZipException(KindOfEntryError(code), "Cannot read " + where + ": " + reason);
        }
        if (got == 0) break;
        // The stated size may lie: the cap holds for the data actually inflated.
        if (buffer.size() + static_cast<std::uint64_t>(got) > maxSize) {
            zip_fclose(file);
            throw ZipException(
                ZipError::EntryTooLarge,
                "Cannot read " + where + ": it inflates past the limit of " + std::to_string(maxSize));
        }
        if (static_cast<std::uint64_t>(got) > maxTotalSize_ - inflated_) {
            zip_fclose(file);
            throw overBudget();
        }
        // Counted as each chunk arrives and never given back, so repeated reads and reads that
        // fail midway use up the budget too.
        inflated_ += static_cast<std::uint64_t>(got);
        buffer.insert(buffer.end(), chunk, chunk + got);
    }
    zip_fclose(file);
    return buffer;
}

Bytes ZipArchive::ReadBytes(const ZipEntry& entry, std::uint64_t maxSize) {
    return Read<Bytes>(entry, maxSize);
}

std::string ZipArchive::ReadText(const ZipEntry& entry, std::uint64_t maxSize) {
    return Read<std::string>(entry, maxSize);
}

void ZipArchive::ReportRefusal(const ZipEntry& entry, const std::string& reason) const {
    Console::LogError("Refused zip entry '" + Files::Printable(entry.Path) + "' of '" + path_.string() +
                      "': " + reason);
}

// Folders inside the archive are dropped: "a/x.txt" and "b/x.txt" both aim at "x.txt", and the
// second is refused. A refusal is logged, listed in the result and skipped, whereas an exception
// from ReadBytes ends the whole call and leaves the files written so far in place.
ZipExtractResult ZipArchive::ExtractTo(const fs::path& folder,
                                       const std::function<bool(const ZipEntry&)>& filter,
                                       std::uint64_t maxSize) {
    ZipExtractResult result;
    std::set<std::string, std::less<>> used;
    auto refuse = [&](const ZipEntry& entry, std::string reason) {
        // Logged first, because the next line moves the reason away.
        ReportRefusal(entry, reason);
        result.Refused.push_back({entry.Path, std::move(reason)});
    };
    for (const ZipEntry& entry : entries_) {
        // Folders and entries the filter turns down are passed over silently and do not appear in
        // Refused.
        if (entry.IsDirectory || (filter && !filter(entry))) continue;
        std::string reason = entry.UnsafePathReason();
        if (!reason.empty()) {
            refuse(entry, std::move(reason));
            continue;
        }
        const std::string_view name = entry.FileName();
        if (used.contains(name)) {
            refuse(entry, "another entry already has the file name '" + std::string(name) + "'");
            continue;
        }
        used.emplace(name);
        const Bytes bytes = ReadBytes(entry, maxSize);
        const fs::path target = Files::JoinSafe(folder, name);
        Files::WriteAllBytes(target, bytes);
        result.Extracted.push_back(target);
    }
    return result;
}

}  // namespace Engine::Storage
