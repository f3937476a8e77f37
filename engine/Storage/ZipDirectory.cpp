/*
 * Lists where the entries of a zip archive lie in the file and looks for two that share bytes.
 * ReadZipDataSpans first has FindDirectory locate the central directory from the end of the file,
 * then walks its records and visits the local header a record points to, since the length of that
 * header is stated there. The file is read through one Reader, which checks ranges and turns
 * structural faults into a CorruptArchive exception. FindOverlap works on the resulting spans
 * alone and does no file access.
 */
#include "engine/Storage/ZipDirectory.hpp"

#include <algorithm>
#include <fstream>

#include "engine/Storage/ZipArchive.hpp"

namespace Engine::Storage::Detail {
namespace {

// Signatures are compared as little-endian numbers, so 0x06054b50 stands in the file as the bytes
// 50 4b 05 06.
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::uint32_t Zip64EndSignature = 0x06064b50;
constexpr std::uint32_t Zip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t CentralSignature = 0x02014b50;
constexpr std::uint32_t LocalSignature = 0x04034b50;
// Sizes of the fixed part of a record; names, extra fields and comments of variable length follow
// it.
constexpr std::size_t EndSize = 22;
constexpr std::size_t CentralSize = 46;
constexpr std::size_t LocalSize = 30;
constexpr std::size_t MaxCommentSize = 0xFFFF;

// Random access to the archive with the range checked against the size taken at construction, so
// offsets and lengths from the archive may be passed in unchecked.
class Reader {
public:
    explicit Reader(const std::filesystem::path& path) : path_(path), file_(path, std::ios::binary) {
        if (!file_) Fail("it cannot be read");
        file_.seekg(0, std::ios::end);
        size_ = static_cast<std::uint64_t>(file_.tellg());
    }

    std::uint64_t Size() const { return size_; }

    // `count` bytes at `offset`, or none past the end of the file.
    std::optional<std::string> Bytes(std::uint64_t offset, std::uint64_t count) {
        // Compared by subtraction because offset + count could wrap for 64-bit values from the
        // archive. In a file of 100 bytes, offset 90 with count 20 gives none, as 20 > 10. This
        // also bounds the allocation below by the file size.
        if (offset > size_ || count > size_ - offset) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(count), '\0');
        // An earlier failed read leaves the stream's fail bit set, and seeking would then fail
        // too.
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
        if (!file_.read(bytes.data(), static_cast<std::streamsize>(count))) return std::nullopt;
        return bytes;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw ZipException(ZipError::CorruptArchive,
                           "Cannot list zip archive '" + path_.string() + "': " + reason);
    }

private:
    std::filesystem::path path_;
    std::ifstream file_;
    std::uint64_t size_ = 0;
};

// Builds a little-endian number byte by byte, whatever the host's byte order: 34 12 gives 0x1234.
// The caller must have made sure that at + width lies within bytes. The cast to unsigned char
// keeps bytes from 0x80 up from being sign-extended over the higher ones.
std::uint64_t Little(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}
std::uint32_t U16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Little(bytes, at, 2));
}
std::uint32_t U32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Little(bytes, at, 4));
}
std::uint64_t U64(const std::string& bytes, std::size_t at) {
    return Little(bytes, at, 8);
}

struct Directory {
    std::uint64_t Offset = 0;
    std::uint64_t Size = 0;
};

Directory FindDirectory(Reader& reader) {
    // The end record is followed by a comment of up to 65535 bytes, so it starts within the last
    // 22 + 65535 = 65557 bytes.
    const std::uint64_t tail = std::min<std::uint64_t>(reader.Size(), EndSize + MaxCommentSize);
    const std::uint64_t tailStart = reader.Size() - tail;
    const auto bytes = reader.Bytes(tailStart, tail);
    if (!bytes || bytes->size() < EndSize) reader.Fail("it has no end of central directory");
    // Scans backwards, so the signature nearest the end of the file wins. The decrement sits in
    // the condition because `at` is unsigned: with exactly 22 bytes it starts at 1 and the body
    // runs once, with 0.
    for (std::size_t at = bytes->size() - EndSize + 1; at-- > 0;) {
        if (U32(*bytes, at) != EndSignature) continue;
        Directory directory{U32(*bytes, at + 16), U32(*bytes, at + 12)};
        // A field filled with ones means that the real value did not fit and stands in the zip64
        // end record.
        const bool zip64 =
            U16(*bytes, at + 10) == 0xFFFF || directory.Size == 0xFFFFFFFF || directory.Offset == 0xFFFFFFFF;
        if (!zip64) return directory;
        const std::uint64_t end = tailStart + at;
        // The zip64 locator is the 20 bytes right before the end record; the check on `end` keeps
        // the subtraction from wrapping.
        const auto locator = end >= 20 ? reader.Bytes(end - 20, 20) : std::nullopt;
        if (!locator || U32(*locator, 0) != Zip64LocatorSignature)
            reader.Fail("its zip64 locator is missing");
        // The locator holds the file offset of the zip64 end record at byte 8. The offset may be
        // any 64-bit value, as Bytes gives none when it lies outside the file.
        const auto record = reader.Bytes(U64(*locator, 8), 56);
        if (!record || U32(*record, 0) != Zip64EndSignature)
            reader.Fail("its zip64 directory end is missing");
        return Directory{U64(*record, 48), U64(*record, 40)};
    }
    reader.Fail("it has no end of central directory");
}

}  // namespace

std::vector<ZipDataSpan> ReadZipDataSpans(const std::filesystem::path& path) {
    Reader reader(path);
    const Directory directory = FindDirectory(reader);
    const auto central = reader.Bytes(directory.Offset, directory.Size);
    if (!central) reader.Fail("its central directory lies outside the file");
    std::vector<ZipDataSpan> spans;
    std::size_t at = 0;
    // Stops at the first position without a whole fixed part or without the record signature; a
    // directory with no records gives no spans.
    while (at + CentralSize <= central->size() && U32(*central, at) == CentralSignature) {
        std::uint64_t compressed = U32(*central, at + 20);
        const std::uint32_t uncompressed32 = U32(*central, at + 24);
        const std::size_t nameSize = U16(*central, at + 28);
        const std::size_t extraSize = U16(*central, at + 30);
        const std::size_t commentSize = U16(*central, at + 32);
        std::uint64_t local = U32(*central, at + 42);
        // A record with a 5-byte name, no extra field and no comment takes 46 + 5 = 51 bytes. The
        // check below must come before the name and extra fields are read, since those reads rely
        // on it.
        const std::size_t next = at + CentralSize + nameSize + extraSize + commentSize;
        if (next > central->size()) reader.Fail("a central directory record runs past its end");
        ZipDataSpan span;
        span.Path = central->substr(at + CentralSize, nameSize);
        // The zip64 field holds, in this order, whichever sizes and offset did not fit.
        for (std::size_t field = at + CentralSize + nameSize, extraEnd = field + extraSize;
             field + 4 <= extraEnd;) {
            const std::uint32_t id = U16(*central, field);
            const std::size_t size = U16(*central, field + 2);
            std::size_t value = field + 4;
            // A field that claims more than the extra area holds is cut at its end, which keeps
            // the reads in bounds. As fieldEnd is at least 4 past `field`, the loop moves on even
            // for a field of size 0.
            const std::size_t fieldEnd = std::min(value + size, extraEnd);
            if (id == 0x0001) {
                // Takes the next 8 bytes as the value, or leaves the 32-bit one in place when the
                // field is too short.
                auto take = [&](std::uint64_t& target) {
                    if (value + 8 > fieldEnd) return;
                    target = U64(*central, value);
                    value += 8;
                };
                std::uint64_t ignored = 0;
                // The uncompressed size is not needed, but it comes first and must be stepped
                // over, or it would be taken for the compressed size.
                if (uncompressed32 == 0xFFFFFFFF) take(ignored);
                if (compressed == 0xFFFFFFFF) take(compressed);
                if (local == 0xFFFFFFFF) take(local);
            }
            field = fieldEnd;
        }
        // Name and extra lengths come from the local header, as its extra field may differ from
        // the directory's. With an 8-byte name and 20 extra bytes the header takes 30 + 8 + 20 =
        // 58; when no local header is found, the fixed 30 stand.
        std::uint64_t header = LocalSize;
        if (const auto bytes = reader.Bytes(local, LocalSize); bytes && U32(*bytes, 0) == LocalSignature)
            header += U16(*bytes, 26) + U16(*bytes, 28);
        // Clamped to the file, so that no sum can wrap; what lies past it fails when read.
        span.Begin = std::min(local, reader.Size());
        span.End = span.Begin + header + std::min(compressed, reader.Size());
        spans.push_back(std::move(span));
        at = next;
    }
    return spans;
}

std::optional<ZipOverlap> FindOverlap(std::vector<ZipDataSpan> spans) {
    // Stable, so of two entries that begin at the same byte the one listed first in the directory
    // is reported as First.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const ZipDataSpan& a, const ZipDataSpan& b) { return a.Begin < b.Begin; });
    const ZipDataSpan* reach = nullptr;  // the span that reaches furthest so far
    for (const ZipDataSpan& span : spans) {
        // End is exclusive: spans 0 to 80 and 80 to 150 only touch and pass, while 0 to 80 and 79
        // to 150 overlap. The paths are copied into the result, as `spans` ends with this call.
        if (reach != nullptr && span.Begin < reach->End) return ZipOverlap{reach->Path, span.Path};
        if (reach == nullptr || span.End > reach->End) reach = &span;
    }
    return std::nullopt;
}

}  // namespace Engine::Storage::Detail
