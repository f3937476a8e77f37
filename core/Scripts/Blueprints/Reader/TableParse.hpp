#pragma once
// The row loop every table read shares: opens the tokenizer over the text,
// hands each row to the table, and turns any failure into one
// BlueprintParseException naming the table class and the row's line.
#include <functional>
#include <string_view>

#include "engine/Reflection/TypeId.hpp"
#include "engine/Text/CsvRowReader.hpp"

namespace Blueprints {

void ParseTableRows(std::string_view rawCsv, Engine::Reflection::TypeId tableType,
                    const std::function<void(const Engine::CsvRowReader&)>& readRow);

}  // namespace Blueprints
