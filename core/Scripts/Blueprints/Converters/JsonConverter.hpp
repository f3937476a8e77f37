#pragma once
// A converter that reads and writes T as JSON text, for a caller that wants
// JSON cells of a type that has another converter. Not registered.
#include "core/Scripts/Blueprints/Converters/CellJson.hpp"
#include "core/Scripts/Blueprints/Converters/ITypeConverter.hpp"

namespace Blueprints {

template <class T>
class JsonConverter : public ITypeConverter {
public:
    explicit JsonConverter(
        const Engine::Reflection::TypeRegistry& registry = Engine::Reflection::TypeRegistry::Default())
        : registry_(&registry) {
        Engine::Reflection::ValueTypes::Note<T>();
    }

    std::any ConvertFromString(std::string_view text, TypeId) const override {
        return CellJson::Read(text, Engine::Reflection::TypeIdOf<T>(), *registry_);
    }
    std::string ConvertToString(const std::any& value, TypeId) const override {
        return CellJson::Write(value, Engine::Reflection::TypeIdOf<T>(), *registry_);
    }

private:
    const Engine::Reflection::TypeRegistry* registry_;
};

}  // namespace Blueprints
