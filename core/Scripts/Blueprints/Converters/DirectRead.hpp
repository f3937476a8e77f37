#pragma once
// The direct parse of a cell into a member of a simple type (integers,
// floating-point numbers, flags, texts, enums), for the table readers' column
// plans: it skips the converter's dispatch on the common path of every cell.
//
// Only the built-in converters have one: a converter registered in their
// place keeps its own. A direct read answers true when it read the text; on
// false the caller hands the cell to the converter, which gives the value (a
// fallback form) or the conversion error exactly as before.
#include <string_view>

#include "core/Scripts/Blueprints/Converters/ITypeConverter.hpp"

namespace Blueprints {

using DirectRead = bool (*)(std::string_view text, void* storage);

// The direct read of a member of the given type whose cells go to converter,
// or null when the cells must go through the converter.
DirectRead DirectReadOf(const ITypeConverter& converter, const ValueType& type);

// A cell into the member: the direct read when there is one, else (or when it
// declines) the converter.
inline void ReadCell(std::string_view text, DirectRead direct, const ITypeConverter& converter,
                     const ValueType& type, void* storage) {
    if (direct == nullptr || !direct(text, storage)) converter.ConvertInto(text, type, storage);
}

}  // namespace Blueprints
