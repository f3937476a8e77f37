#pragma once
// The tables of a downloaded table archive: every entry whose path ends with
// the table file type (letter case ignored) is a table, known by its file name
// without folders. Entries are only read into memory, never written out; each
// is capped in size, and so is the whole archive. An entry whose path is
// unsafe to extract (absolute, climbing out, no plain file name) is skipped
// and reported, as extraction does.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Core/OrderedMap.hpp"

namespace Blueprints {

using RawTableMap = Engine::OrderedMap<std::string, std::string>;

// The tables of the archive: file name to whole text. A missing file gives
// none. Throws ZipException for a file that is no archive or a damaged entry,
// DuplicateKeyException for two tables of the same file name.
RawTableMap ReadBlueprintArchive(const std::filesystem::path& archive, std::string_view blueprintFileType);

}  // namespace Blueprints
