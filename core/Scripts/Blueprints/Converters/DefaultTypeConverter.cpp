/*
 * Reads a cell as JSON of the member type and writes a value as JSON, passing the same registry to
 * CellJson both ways. Empty text never reaches the JSON reader: it ends as none or as the
 * conversion error. Converters derived from this one can call these methods for texts they do not
 * take themselves, so their failures carry the same message.
 */
#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/Converters/CellJson.hpp"
#include "engine/Reflection/ValueType.hpp"

namespace Blueprints {

std::string ConversionErrorMessage(std::string_view text, const std::string& memberTypeName) {
    std::string message = "The conversion cannot be performed.\n    Text: '";
    message += text;
    message += "'\n    MemberType: ";
    message += memberTypeName;
    message += "\n";
    return message;
}

void DefaultTypeConverter::ThrowConversionError(std::string_view text, TypeId type) const {
    throw TypeConverterException(ConversionErrorMessage(text, CellJson::TypeName(type, *registry_)));
}

std::any DefaultTypeConverter::ConvertFromString(std::string_view text, TypeId type) const {
    if (text.empty()) {
        const auto* shape = Engine::Reflection::ValueTypes::Find(type);
        const bool canBeNone =
            shape != nullptr && (shape->Kind == Engine::Reflection::ValueTypeKind::SharedPointer ||
                                 shape->Kind == Engine::Reflection::ValueTypeKind::Optional);
        if (canBeNone) return {};
        ThrowConversionError(text, type);
    }
    try {
        return CellJson::Read(text, type, *registry_);
    } catch (const std::exception&) {
        // Replaces the reader's own exception, whose detail is dropped; the new message keeps only
        // the text and the type name.
        ThrowConversionError(text, type);
    }
}

std::string DefaultTypeConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (!value.has_value()) return {};
    return CellJson::Write(value, type, *registry_);
}

}  // namespace Blueprints
