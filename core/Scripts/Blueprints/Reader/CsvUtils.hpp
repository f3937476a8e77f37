#pragma once
// What every table read shares: the class registry the tables and records are
// registered in, the converter cache, the member lists of record and table
// classes (built once per type; both caches are safe across worker threads),
// and reading cells of the current row.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Scripts/Blueprints/Converters/TypeConverterCache.hpp"
#include "core/Scripts/Blueprints/Reader/MemberInfo.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Text/CsvRowReader.hpp"

namespace Blueprints {

class CsvUtils {
public:
    // The registry of table and record classes: the default registry unless
    // one was set. UseRegistry is for start-up and tests; it drops the caches.
    static Engine::Reflection::TypeRegistry& Registry();
    static void UseRegistry(Engine::Reflection::TypeRegistry& registry);

    static TypeConverterCache& TypeConverters();

    // A class's members: its public fields (own before inherited), then its
    // properties the same way, each in declaration order. Built once.
    static const std::vector<MemberInfo>& GetAllFieldAndProperties(Engine::Reflection::TypeId type);

    // A tokenizer over the text, the header row read. Tables share its rules:
    // header row, "," between cells, double-quote quoting, "#" comment lines.
    static std::unique_ptr<Engine::CsvRowReader> OpenReader(std::string_view text);

    // The named cell's text; on any failure the error line
    // "GetField - <name>:<failure>" and empty text.
    static std::string GetField(const Engine::CsvRowReader& row, std::string_view name);
    // The cell at `index` converted to `type` by its converter.
    static std::any GetField(const Engine::CsvRowReader& row, Engine::Reflection::TypeId type,
                             std::size_t index);
    template <class T>
    static T GetField(const Engine::CsvRowReader& row, std::size_t index) {
        Engine::Reflection::ValueTypes::Note<T>();
        std::any value = GetField(row, Engine::Reflection::TypeIdOf<T>(), index);
        if (!value.has_value()) return T{};
        return std::any_cast<T>(std::move(value));
    }
    // Looks the column up first; failures go through.
    template <class T>
    static T GetField(const Engine::CsvRowReader& row, std::string_view name) {
        return GetField<T>(row, row.ColumnIndex(name));
    }

    static void RegisterTypeConverter(Engine::Reflection::TypeId type,
                                      std::shared_ptr<ITypeConverter> converter) {
        TypeConverters().AddConverter(type, std::move(converter));
    }
    static std::shared_ptr<ITypeConverter> GetTypeConverter(Engine::Reflection::TypeId type) {
        return TypeConverters().GetConverter(type);
    }
};

}  // namespace Blueprints
