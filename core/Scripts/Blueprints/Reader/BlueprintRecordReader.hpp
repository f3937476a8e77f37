#pragma once
// Turns rows into records of one record type for one table (or collection)
// class. Set up once per table object; it remembers the collections of the
// record it read last, so rows are read strictly in order by one task.
//
// Members of the record type (registered, with its field list) are sorted
// into three groups, in member order:
//   collections  a member whose class (held by value or by shared pointer)
//                implements IBlueprintCollection and is built from a class
//                template: it gathers this row and the continuation rows below;
//   nested       a member marked NestedBlueprintAttribute: a record of its
//                own type read from the same row;
//   plain        everything else: one column of the member's name each.
// The key column is the record type's CsvHeaderKeyAttribute, else the table
// class's, else the first plain member's name. A row whose key cell is empty
// is a continuation row: it makes no record and feeds the remembered
// collections only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Scripts/Blueprints/Converters/DirectRead.hpp"
#include "core/Scripts/Blueprints/Converters/ITypeConverter.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "core/Scripts/Blueprints/Reader/IBlueprintCollection.hpp"
#include "core/Scripts/Blueprints/Reader/MemberInfo.hpp"
#include "engine/Reflection/TypeId.hpp"
#include "engine/Reflection/ValueType.hpp"
#include "engine/Text/CsvRowReader.hpp"

namespace Blueprints {

template <class TRecord = void>
class BlueprintRecordReader;

// The reader of a record type known by its type id.
template <>
class BlueprintRecordReader<void> {
public:
    // Throws when a class is not registered or a collection member is neither
    // a field nor a shared pointer.
    BlueprintRecordReader(Engine::Reflection::TypeId blueprintType, Engine::Reflection::TypeId recordType);
    virtual ~BlueprintRecordReader() = default;
    BlueprintRecordReader(const BlueprintRecordReader&) = delete;
    BlueprintRecordReader& operator=(const BlueprintRecordReader&) = delete;

    // A new record from the current row, or null for a continuation row. A
    // header without the key column is an error (FieldDontExistInBlueprint):
    // reading every row as a continuation would leave the table empty unseen.
    std::shared_ptr<void> GetRecord(const Engine::CsvRowReader& row);
    // The same into an existing default object of the record type; false for
    // a continuation row (the object is left as it is).
    bool GetRecordInto(const Engine::CsvRowReader& row, void* record);

    // The record as rows of cell texts: the plain members' names (with
    // containHeader), their values, then nested records and collections to
    // the right.
    RawRows ToRawData(const void* record, bool containHeader) const;
    // Columns a record takes in its first row: plain members and nested ones.
    std::size_t ColumnCount() const;

    // The key column of the row's header; throws as GetRecord does.
    std::size_t KeyColumn(const Engine::CsvRowReader& row) const;
    // The key column when already found in the row's header, else npos; never throws.
    std::size_t KnownKeyColumn(const Engine::CsvRowReader& row) const {
        return row.Serial() == headerSerial_ ? keyColumn_ : NoColumn;
    }

    // The record's key member, when the key column is read into a plain data
    // member of type keyType (the key is then taken from the record, not
    // converted a second time); null otherwise.
    const void* KeyStorage(const void* record, Engine::Reflection::TypeId keyType) const {
        if (keyMember_ == NoColumn || customTypeConverter_ != nullptr) return nullptr;
        const MemberInfo& member = fieldAndProperties_[keyMember_].Member;
        return member.MemberType() == keyType ? member.FieldStorage(const_cast<void*>(record)) : nullptr;
    }
    bool HasCustomConverter() const { return customTypeConverter_ != nullptr; }

    // Forgets the collections of the last record and the columns found in
    // the last header (a new parse begins).
    virtual void Forget();

    const Engine::Reflection::TypeId blueprintType;
    const Engine::Reflection::TypeId recordType;
    std::string RequireKey;

protected:
    // The column plan of a plain member, made once per record type.
    struct PlainMember {
        MemberInfo Member;
        std::shared_ptr<ITypeConverter> Converter;
        DirectRead Direct;  // the converter's direct parse, or null
        bool HasStorage;    // the member's HasStorage, asked once
        bool FixedOffset;   // the member's FixedOffset, asked once
        // The field's offset in the record, learnt from the first record
        // read (records are all of the one record type); -1 until then.
        std::ptrdiff_t Offset = -1;
    };
    static constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);
    struct CollectionMember {
        MemberInfo Member;
        Engine::Reflection::TypeId CollectionType;
        bool Shared;  // held by shared pointer, else by value
    };
    struct NestedMember {
        MemberInfo Member;
        std::unique_ptr<BlueprintRecordReader<void>> Reader;
    };

    std::vector<PlainMember> fieldAndProperties_;
    std::optional<std::vector<CollectionMember>> blueprintCollectionMemberInfos_;
    std::optional<std::vector<IBlueprintCollection*>> listBlueprintCollections_;
    std::optional<std::vector<NestedMember>> nestedMemberInfoToRecordReader_;
    const CustomTypeConverterAttribute* customTypeConverter_ = nullptr;

private:
    // The column of a name in the row's header, found once per header (rows
    // of another reader than the last one seen start the lookups anew).
    std::size_t Column(const Engine::CsvRowReader& row, const std::string& name, std::size_t& cached) const;
    void SeeHeader(const Engine::CsvRowReader& row) const;
    // Steps of a keyed row: plain members, new collections, nested records.
    void Fill(const Engine::CsvRowReader& row, void* record);
    void FeedCollections(const Engine::CsvRowReader& row);
    [[noreturn]] void Fail(const std::string& member, const std::exception& error, bool missingColumn) const;

    const Engine::Reflection::ValueType* recordShape_;
    std::string blueprintName_;                 // the table or collection class's full name, for messages
    mutable std::vector<std::size_t> columns_;  // per plain member; npos until found
    mutable std::size_t keyColumn_;
    std::size_t keyMember_ = NoColumn;  // the plain data member read from the key column
    mutable std::uint64_t headerSerial_ = 0;  // the reader the cached columns belong to; 0: none
};

// The reader of TRecord: records come as shared objects of their own type.
//
// Records are made in blocks (of 1, 2, 4 ... up to 256 records) rather than
// one by one; each record shares its block's lifetime, so a block is freed
// once none of its records is held any more.
template <class TRecord>
class BlueprintRecordReader : public BlueprintRecordReader<void> {
public:
    explicit BlueprintRecordReader(Engine::Reflection::TypeId blueprintType)
        : BlueprintRecordReader<void>(blueprintType, Noted()) {}

    // (found, record); not found for a continuation row.
    std::pair<bool, std::shared_ptr<TRecord>> Read(const Engine::CsvRowReader& row) {
        if constexpr (std::is_default_constructible_v<TRecord>) {
            if (!HasCustomConverter()) {
                if (next_ == blockSize_) NewBlock();
                // A continuation row leaves the fresh record untouched for the next row.
                TRecord* record = &block_[next_];
                if (!GetRecordInto(row, record)) return {false, nullptr};
                ++next_;
                return {true, std::shared_ptr<TRecord>(block_, record)};
            }
        }
        auto record = std::static_pointer_cast<TRecord>(GetRecord(row));
        return {record != nullptr, std::move(record)};
    }

    void Forget() override {
        BlueprintRecordReader<void>::Forget();
        // A record a failed row left half filled is never handed out.
        block_.reset();
        next_ = blockSize_ = 0;
    }

private:
    static constexpr std::size_t MaxBlock = 256;

    static Engine::Reflection::TypeId Noted() { return Engine::Reflection::ValueTypes::Note<TRecord>().Id; }

    void NewBlock() {
        blockSize_ = blockSize_ == 0 ? 1 : std::min(blockSize_ * 2, MaxBlock);
        block_ = std::make_shared<TRecord[]>(blockSize_);
        next_ = 0;
    }

    std::shared_ptr<TRecord[]> block_;
    std::size_t next_ = 0;
    std::size_t blockSize_ = 0;
};

}  // namespace Blueprints
