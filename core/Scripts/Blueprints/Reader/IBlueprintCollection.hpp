#pragma once
// A collection that takes rows: a table, or a record member that gathers the
// rows of one record (its own row and the continuation rows below it).
#include <string>
#include <vector>

#include "engine/Text/CsvRowReader.hpp"

namespace Blueprints {

// Rows of cell texts, the first one the header when asked for.
using RawRows = std::vector<std::vector<std::string>>;

class IBlueprintCollection {
public:
    virtual ~IBlueprintCollection() = default;
    // Reads a record from the current row and keeps it when one is found.
    virtual void Add(const Engine::CsvRowReader& row) = 0;
    // The content back as rows of cell texts.
    virtual RawRows ToRawData(bool containHeader) const = 0;
    // Empties the collection.
    virtual void CleanUp() = 0;
};

}  // namespace Blueprints
