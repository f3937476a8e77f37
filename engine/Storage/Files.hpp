#pragma once
// Whole-file reads and crash-safe writes, and the checks that keep names coming
// from data (table names, archive entries, asset keys) from becoming paths.
// Failures throw Engine::IOException with the path and the system's reason.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Storage {

using Bytes = std::vector<std::uint8_t>;

namespace Files {

// A regular file (or a link to one) is there.
bool Exists(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);

Bytes ReadAllBytes(const std::filesystem::path& path);
std::string ReadAllText(const std::filesystem::path& path);

// Writes through a temporary file in the same folder, synced to disk, then
// renamed over the target, so a reader or a crash sees either the old file or
// the whole new one. The folder must exist.
void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteAllText(const std::filesystem::path& path, std::string_view text);

// Creates the folder and its missing parents; an existing folder is fine.
void CreateDirectories(const std::filesystem::path& path);
// Removes a file or an empty folder; false when nothing was there.
bool Remove(const std::filesystem::path& path);
// Removes a folder with everything inside; the number of entries removed.
std::uintmax_t RemoveAll(const std::filesystem::path& path);

// Why a name from data is not a plain file name, or "" when it is one: empty,
// "." or "..", a "/" or "\" separator, a drive prefix ("C:"), or a NUL byte.
std::string UnsafeFileNameReason(std::string_view name);
inline bool IsSafeFileName(std::string_view name) {
    return UnsafeFileNameReason(name).empty();
}

// folder / name for a name that passed IsSafeFileName; otherwise throws
// Engine::ArgumentException saying which name was refused and why.
std::filesystem::path JoinSafe(const std::filesystem::path& folder, std::string_view name);

// The name with control bytes escaped, for messages about names from data.
std::string Printable(std::string_view name);

}  // namespace Files
}  // namespace Engine::Storage
