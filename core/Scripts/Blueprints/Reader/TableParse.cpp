/*
 * Tracks the line of the row in hand while looping, so that a failure in the tokenizer or in
 * readRow can be reported with its place in the text.
 */
#include "core/Scripts/Blueprints/Reader/TableParse.hpp"

#include <memory>
#include <string>

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"

namespace Blueprints {

void ParseTableRows(std::string_view rawCsv, Engine::Reflection::TypeId tableType,
                    const std::function<void(const Engine::CsvRowReader&)>& readRow) {
    std::unique_ptr<Engine::CsvRowReader> reader;
    // Reported when opening the text fails with an error that carries no line.
    std::size_t line = 1;
    try {
        reader = CsvUtils::OpenReader(rawCsv);
        line = reader->LineNumber();
        while (reader->Read()) {
            line = reader->LineNumber();
            readRow(*reader);
        }
    } catch (const std::exception& error) {
        if (const auto* csv = dynamic_cast<const Engine::CsvException*>(&error)) line = csv->Line();
        const auto* info = CsvUtils::Registry().Find(tableType);
        const std::string table = info ? info->FullName : Engine::Reflection::DiagnosticTypeName(tableType);
        throw BlueprintParseException("Blueprint " + table + " failed to parse at line " +
                                          std::to_string(line) + ": " + FullText(error),
                                      table, line, std::current_exception());
    }
}

}  // namespace Blueprints
