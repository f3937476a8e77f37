#pragma once
// Every table class: one read operation, filling the table from its text.
#include <string_view>

#include "engine/Async/Task.hpp"

namespace Blueprints {

class IGenericBlueprintReader {
public:
    virtual ~IGenericBlueprintReader() = default;
    // Parses the text into the table; the task completes when it is parsed,
    // and faults with BlueprintParseException (table and line named, the
    // failure inside) when it cannot be. The text need not outlive the call.
    virtual Engine::Async::Task<> DeserializeFromCsv(std::string_view rawCsv) = 0;
};

}  // namespace Blueprints
