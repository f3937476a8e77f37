#pragma once
// Internal to ZipArchive: where each entry's local header and data lie in the
// file, read from the archive's central directory. libzip does not tell, and
// an archive whose directory points several entries at the same bytes is how
// a small file inflates to gigabytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Storage::Detail {

struct ZipDataSpan {
    std::string Path;
    std::uint64_t Begin = 0;  // the local header
    std::uint64_t End = 0;    // one past the entry's compressed data
};

// The span of every entry, in directory order. Throws ZipException
// (CorruptArchive) when the directory cannot be read.
std::vector<ZipDataSpan> ReadZipDataSpans(const std::filesystem::path& path);

// Two entries whose spans share bytes (the first such pair by position), or none.
struct ZipOverlap {
    std::string First;
    std::string Second;
};
std::optional<ZipOverlap> FindOverlap(std::vector<ZipDataSpan> spans);

}  // namespace Engine::Storage::Detail
