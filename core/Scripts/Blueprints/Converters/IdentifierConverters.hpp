#pragma once
// GUID and address cells.
#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"

namespace Blueprints {

// `Engine::Guid` in its standard forms; a text that does not parse is an
// error. Writes the JSON text (the "D" form in quotes).
class GuidConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
};

// `Blueprints::Uri`: an absolute address; empty text is none; anything else
// goes to the JSON fallback. Writes the JSON text.
class UriConverter : public DefaultTypeConverter {
public:
    using DefaultTypeConverter::DefaultTypeConverter;
    std::any ConvertFromString(std::string_view text, TypeId type) const override;
};

}  // namespace Blueprints
