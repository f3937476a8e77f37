/*
 * Fills a member table in two passes: rows are matched by name and converted into a pending list,
 * which is applied to the object once the text has been read to its end. ParseTableRows drives the
 * rows and adds the table and line to a failure. That failure then leaves as a faulted task rather
 * than an exception.
 */
#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByCol.hpp"

#include <fmt/format.h>

#include <any>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "core/Scripts/Blueprints/Reader/TableParse.hpp"

namespace Blueprints {

Engine::Async::Task<> GenericBlueprintReaderByCol::DeserializeFromCsv(std::string_view rawCsv) {
    const auto type = Engine::Reflection::DynamicTypeOf(*this);
    // Member access needs the address of the complete object, which can differ from the address of
    // this base.
    void* self = const_cast<void*>(Engine::Reflection::MostDerivedAddress(this));
    std::vector<std::pair<const MemberInfo*, std::any>> values;
    try {
        std::unordered_map<std::string_view, const MemberInfo*> byName;
        // A name listed twice keeps its first entry, so an own field wins over an inherited one.
        for (const MemberInfo& member : CsvUtils::GetAllFieldAndProperties(type))
            byName.emplace(member.MemberName(), &member);
        const std::string tableName = CsvUtils::Registry().Get(type).FullName;
        ParseTableRows(rawCsv, type, [&](const Engine::CsvRowReader& row) {
            const auto found = byName.find(row.Cell(0));
            if (found == byName.end()) return;
            const MemberInfo& member = *found->second;
            try {
                if (!member.CanSet())
                    throw Engine::NotSupportedException("The member " + member.MemberName() +
                                                        " cannot be set.");
                std::any value = CsvUtils::TypeConverters()
                                     .GetConverter(member.MemberType())
                                     ->ConvertFromString(row.Cell(1), member.MemberType());
                // A conversion that yields no value falls back to the type's default, where the
                // type can make one.
                if (!value.has_value() && member.ValueShape().MakeDefault)
                    value = member.ValueShape().MakeDefault();
                // Rows "Speed,1" then "Speed,2" leave two entries here; they are applied in order,
                // so 2 stays.
                values.emplace_back(&member, std::move(value));
            } catch (const std::exception& error) {
                throw BlueprintException(
                    fmt::format("{0} - {1}- {2}", tableName, member.MemberName(), FullText(error)));
            }
        });
        // Set only once the whole text has been read.
        for (const auto& [member, value] : values) member->SetValue(self, value);
    } catch (...) {
        return Engine::Async::FromException<void>(std::current_exception());
    }
    return Engine::Async::CompletedTask();
}

}  // namespace Blueprints
