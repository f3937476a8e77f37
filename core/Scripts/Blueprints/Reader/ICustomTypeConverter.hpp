#pragma once
// A converter of whole rows: builds a record from every cell of the current
// row, for record types whose cells do not map one to one to members.
#include <memory>
#include <string>

#include "engine/Text/CsvRowReader.hpp"

namespace Blueprints {

class ICustomTypeConverter {
public:
    virtual ~ICustomTypeConverter() = default;
    // The record (of the record type the converter is declared on) built from
    // the current row.
    virtual std::shared_ptr<void> ConvertFromCsv(const Engine::CsvRowReader& row) const = 0;
    virtual std::string ConvertToString(const void* record) const = 0;
};

// The typed form: derive and implement the two typed operations.
template <class TRecord>
class CustomTypeConverter : public ICustomTypeConverter {
public:
    virtual std::shared_ptr<TRecord> Convert(const Engine::CsvRowReader& row) const = 0;
    virtual std::string ToText(const TRecord&) const { return {}; }

    std::shared_ptr<void> ConvertFromCsv(const Engine::CsvRowReader& row) const final { return Convert(row); }
    std::string ConvertToString(const void* record) const final {
        return record ? ToText(*static_cast<const TRecord*>(record)) : std::string();
    }
};

}  // namespace Blueprints
