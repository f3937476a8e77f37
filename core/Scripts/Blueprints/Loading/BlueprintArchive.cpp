#include "core/Scripts/Blueprints/Loading/BlueprintArchive.hpp"

#include "engine/Core/Ascii.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/ZipArchive.hpp"

namespace Blueprints {

namespace {

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           Engine::Ascii::EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace

RawTableMap ReadBlueprintArchive(const std::filesystem::path& archive, std::string_view blueprintFileType) {
    RawTableMap tables;
    if (!Engine::Storage::Files::Exists(archive)) return tables;
    Engine::Storage::ZipArchive zip(archive);
    for (const auto& entry : zip.Entries()) {
        if (entry.IsDirectory || !EndsWithIgnoreCase(entry.Path, blueprintFileType)) continue;
        // The same rule as extraction: a table's name is a plain file name.
        if (const std::string reason = entry.UnsafePathReason(); !reason.empty()) {
            zip.ReportRefusal(entry, reason);
            continue;
        }
        const std::string name(entry.FileName());
        if (tables.ContainsKey(name))
            throw Engine::DuplicateKeyException("An item with the same key has already been added. Key: " +
                                                name);
        tables.Add(name, zip.ReadText(entry));
    }
    zip.Close();
    return tables;
}

}  // namespace Blueprints
