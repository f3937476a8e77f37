#pragma once
// A download's file while it arrives: the bytes go to a hidden temporary file
// in the destination's folder, which is renamed over the destination only by
// Commit, so the destination holds either its old contents or the whole new
// file, never part of one. Dropped uncommitted, the temporary file is removed.
// Used by one thread at a time. Failures throw Engine::IOException.
#include <cstddef>
#include <filesystem>

namespace Engine::Net {

class PartialFile {
public:
    // Nothing is created yet: the folder (with missing parents) and the
    // temporary file are made on the first write or on Commit.
    explicit PartialFile(std::filesystem::path destination);
    ~PartialFile() { Discard(); }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    void Write(const char* data, std::size_t size);
    // Syncs the bytes to disk and renames them over the destination (an empty
    // file when nothing was written).
    void Commit();
    // Closes and removes the temporary file; nothing happens after Commit.
    void Discard() noexcept;

    const std::filesystem::path& Destination() const noexcept { return destination_; }
    // Empty until the temporary file exists.
    const std::filesystem::path& TemporaryPath() const noexcept { return temporary_; }

private:
    void Open();

    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

}  // namespace Engine::Net
