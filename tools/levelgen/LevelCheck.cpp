/*
 * Checks a folder of level files and, if asked, the table that lists them, writing each finding as
 * a line and adding up the problems. CheckFolder runs first and fills a map from asset key to
 * level number with the files that passed. CheckTable then looks its rows up in that map, so a row
 * naming a broken file is a problem too. Bad files and rows are counted and the run goes on; an
 * exception that escapes either step ends the check.
 */
#include "tools/levelgen/LevelCheck.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Storage/Files.hpp"
#include "engine/Text/CsvRowReader.hpp"
#include "game/Data/LevelDataLoader.hpp"
#include "game/Data/LevelValidator.hpp"

namespace LevelGen {
namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Storage::Files;
using Velmora::Tappel::Data::LevelDataException;
using Velmora::Tappel::Data::LevelDataState;
using Velmora::Tappel::Data::LevelDataLoader::Load;
using Velmora::Tappel::Data::LevelValidator::Validate;

void Line(std::FILE* out, const std::string& text) {
    std::fputs((text + "\n").c_str(), out);
}

// Asset key (file name without ".json") to the level's own number, for the
// files that passed.
using Checked = std::map<std::string, int>;

// Returns the number of problems and adds only valid files to passed. Subfolders are not searched,
// and a folder that cannot be opened throws through to CheckLevels.
int CheckFolder(const fs::path& folder, std::FILE* out, Checked& passed) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Natural order, so Level_9 comes before Level_10.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const std::string x = a.filename().string();
        const std::string y = b.filename().string();
        // Shorter names first, then alphabetical among equal lengths, which is number order as
        // long as the names share a prefix and have no leading zeros.
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    if (files.empty()) {
        Line(out, fmt::format("{0}: no level files", folder.string()));
        // An empty folder counts as one problem, so a wrong path does not pass as a success.
        return 1;
    }
    int problems = 0;
    for (const fs::path& file : files) {
        const std::string key = file.stem().string();
        // The try sits inside the loop so that one unreadable file is reported and the rest are
        // still checked.
        try {
            const LevelDataState level = Load(Files::ReadAllText(file), key);
            const auto report = Validate(level);
            if (!report.Ok()) {
                for (const auto& error : report.Errors) Line(out, fmt::format("{0}: {1}", key, error));
                // Each validation error counts separately, so one file can add several problems.
                problems += static_cast<int>(report.Errors.size());
                continue;
            }
            // The number stored comes from the file's contents, not from its name; CheckTable
            // compares it with the row.
            passed[key] = level.Level;
            Line(out, fmt::format("{0}: ok, Level {1}, {2}x{3}, {4} shots, {5} layers, {6} white cells{7}",
                                  key, level.Level, report.Columns, report.Rows, *report.MinimumShots,
                                  report.Layers, report.WhiteCells, level.ListHint.empty() ? "" : ", hints"));
        } catch (const LevelDataException& error) {
            Line(out, fmt::format("{0}: {1}", key, error.what()));
            problems += static_cast<int>(error.Errors().size());
        } catch (const std::exception& error) {
            Line(out, fmt::format("{0}: cannot be read: {1}", key, error.what()));
            ++problems;
        }
    }
    return problems;
}

// Looks only from the table towards the files: a valid level file that no row names is not
// reported.
int CheckTable(const fs::path& table, const Checked& passed, std::FILE* out) {
    const std::string text = Files::ReadAllText(table);
    Engine::CsvRowReader reader(text);
    const std::size_t levelColumn = reader.ColumnIndex("Level");
    const std::size_t prefabColumn = reader.ColumnIndex("PrefabName");
    int problems = 0;
    int expected = 1;
    while (reader.Read()) {
        const std::string_view levelText = reader.Cell(levelColumn);
        const std::string prefab(reader.Cell(prefabColumn));
        // Stays 0 when the cell is not a number, since from_chars leaves the value alone on
        // failure.
        int number = 0;
        const auto [end, error] =
            std::from_chars(levelText.data(), levelText.data() + levelText.size(), number);
        const std::string where = fmt::format("{0} line {1}", table.filename().string(), reader.LineNumber());
        // The end test rejects trailing characters: "7x" parses as 7 but stops before the x. An
        // empty cell fails with an error code.
        if (error != std::errc() || end != levelText.data() + levelText.size() || number != expected) {
            Line(out, fmt::format("{0}: Level '{1}' should be {2} (rows are numbered from 1 without gaps)",
                                  where, Files::Printable(levelText), expected));
            ++problems;
        }
        // Advances by one for every row, even a wrong one, so a single mistyped number does not
        // upset the rows after it: with 1, 2, 9, 4 only the third row is reported here.
        ++expected;
        if (!Files::IsSafeFileName(prefab)) {
            Line(out, fmt::format("{0}: PrefabName '{1}' is not a plain asset key: {2}", where,
                                  Files::Printable(prefab), Files::UnsafeFileNameReason(prefab)));
            ++problems;
            // A name that is no plain key is not looked up, so this row gets no second message
            // about a missing file.
            continue;
        }
        const auto found = passed.find(prefab);
        if (found == passed.end()) {
            Line(out, fmt::format("{0}: PrefabName '{1}' names no valid level file", where, prefab));
            // A misnumbered row can count twice: if the third row says 4 but names a file holding
            // Level 3, both the numbering and this comparison report it.
            ++problems;
        } else if (found->second != number) {
            Line(out, fmt::format("{0}: {1} holds Level {2}, the row says {3}", where, prefab, found->second,
                                  Files::Printable(levelText)));
            ++problems;
        }
    }
    // Still 1 only when the loop read no row at all.
    if (expected == 1) {
        Line(out, fmt::format("{0}: the table has no rows", table.filename().string()));
        ++problems;
    }
    return problems;
}

}  // namespace

int CheckLevels(const fs::path& folder, const std::optional<fs::path>& table, std::FILE* out) {
    try {
        Checked passed;
        int problems = CheckFolder(folder, out, passed);
        // Must follow CheckFolder, which fills the map the rows are looked up in.
        if (table) problems += CheckTable(*table, passed, out);
        Line(out, problems == 0 ? fmt::format("all {0} levels pass", passed.size())
                                : fmt::format("{0} problems found", problems));
        return problems;
    } catch (const std::exception& error) {
        Line(out, fmt::format("check failed: {0}", error.what()));
        // Replaces whatever was counted before the exception, so the result is still nonzero but
        // is not a full tally.
        return 1;
    }
}

}  // namespace LevelGen
