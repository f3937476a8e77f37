#pragma once
// The base of keyed tables: one record per row, under its key cell. A
// concrete table fixes TKey and TRecord and carries BlueprintReaderAttribute
// (and CsvHeaderKeyAttribute when the record type names no key column):
//
//   class SkerrinLevelBlueprint
//       : public Blueprints::GenericBlueprintReaderByRow<int, SkerrinLevelRecord> {};
//
// A row whose key cell is empty continues the record above it (see
// BlueprintRecordReader). Read the table through the dictionary operations
// (Count, Find, TryGetValue, ContainsKey, enumeration in table order) or
// GetDataById.
#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintByRow.hpp"
#include "core/Scripts/Blueprints/Reader/IGenericBlueprintReader.hpp"
#include "core/Scripts/Blueprints/Reader/TableParse.hpp"

namespace Blueprints {

template <class TKey, class TRecord>
class GenericBlueprintReaderByRow : public BlueprintByRow<TKey, TRecord>, public IGenericBlueprintReader {
public:
    // Replaces the content with the text's records. On failure the table is
    // left empty: it keeps no part of a text it could not read.
    Engine::Async::Task<> DeserializeFromCsv(std::string_view rawCsv) override {
        // No room is reserved up front: counting the rows first would cost a
        // pass over the text, more than the table's growth as it reads.
        this->CleanUp();
        try {
            ParseTableRows(rawCsv, Engine::Reflection::DynamicTypeOf(*this),
                           [this](const Engine::CsvRowReader& row) { this->Add(row); });
        } catch (...) {
            this->CleanUp();
            return Engine::Async::FromException<void>(std::current_exception());
        }
        return Engine::Async::CompletedTask();
    }

    // The table as rows of cell texts, the header first.
    virtual RawRows SerializeToRawData() const { return this->ToRawData(true); }

    // The record under the key; a missing key is InvalidDataException
    // "Blueprint <table class> doesn't contain Id <key>".
    const std::shared_ptr<TRecord>& GetDataById(const TKey& id) const {
        if (const auto* record = this->Find(id)) return *record;
        const auto* info = CsvUtils::Registry().Find(Engine::Reflection::DynamicTypeOf(*this));
        const std::string table =
            info ? info->Name
                 : Engine::Reflection::DiagnosticTypeName(Engine::Reflection::DynamicTypeOf(*this));
        throw InvalidDataException(fmt::format("Blueprint {0} doesn't contain Id {1}", table, KeyText(id)));
    }
};

}  // namespace Blueprints
