#pragma once
// The base of member tables: after the header, each row holds a member name
// of the table class in its first cell and that member's value in its second.
// A concrete table declares its values as fields or properties (TAPPEL_FIELDS)
// and carries BlueprintReaderAttribute.
#include "core/Scripts/Blueprints/Reader/IGenericBlueprintReader.hpp"

namespace Blueprints {

class GenericBlueprintReaderByCol : public IGenericBlueprintReader {
public:
    // Sets the members the text names (a row naming no member is ignored; a
    // member named twice takes the later value); the others keep theirs. On
    // failure nothing is set.
    Engine::Async::Task<> DeserializeFromCsv(std::string_view rawCsv) override;
};

}  // namespace Blueprints
