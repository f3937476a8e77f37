// Fuzzes the zip reader on whatever bytes a damaged or hostile download holds:
// opening, listing and reading every entry must either work within the caps
// or fail with ZipException, and never inflate past the archive's budget.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Scripts/Blueprints/Loading/BlueprintArchive.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/ZipArchive.hpp"

namespace {

namespace Storage = Engine::Storage;

constexpr std::uint64_t EntryCap = 1 << 20;
constexpr std::uint64_t Budget = 4 << 20;

void Check(bool condition) {
    if (!condition) std::abort();
}

// The reader opens files by path: each input is written to one file of this
// process, removed when the fuzzer exits.
struct ScratchArchive {
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("tappel-fuzz-" + std::to_string(::getpid()) + ".zip");
    ~ScratchArchive() {
        std::error_code ignored;
        std::filesystem::remove(Path, ignored);
    }
};

const std::filesystem::path& ArchivePath() {
    static const ScratchArchive scratch;
    return scratch.Path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Refused entries are reported on the console; the fuzzer's output is not the place.
    static const auto quiet = Engine::ConsoleCapture::Install();
    quiet->Clear();
    Storage::Files::WriteAllBytes(ArchivePath(), Storage::Bytes(data, data + size));
    try {
        Storage::ZipArchive archive(ArchivePath(), Budget);
        std::uint64_t inflated = 0;
        for (const Storage::ZipEntry& entry : archive.Entries()) {
            try {
                inflated += archive.ReadBytes(entry, EntryCap).size();
            } catch (const Storage::ZipException& error) {
                if (error.Error() == Storage::ZipError::ArchiveTooLarge) break;
            }
        }
        Check(inflated <= Budget);
    } catch (const Storage::ZipException&) {
    }
    try {
        const auto tables = Blueprints::ReadBlueprintArchive(ArchivePath(), ".csv");
        for (const std::string& name : tables.Keys()) Check(Storage::Files::IsSafeFileName(name));
    } catch (const Storage::ZipException&) {
    } catch (const Engine::DuplicateKeyException&) {
    }
    return 0;
}
