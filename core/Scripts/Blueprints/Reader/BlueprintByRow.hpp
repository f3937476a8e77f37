#pragma once
// Collections of records read from rows.
//
//   BlueprintByRow<TKey, TRecord>  a dictionary from key to record, in reading
//                                  order; the key is the key cell read as TKey;
//   BlueprintByRow<TRecord>        a list of records in reading order.
//
// Records are shared objects (`std::shared_ptr<TRecord>`), so a record handed
// out stays valid after the table is read again. As a record member, either
// form gathers a record's own row and its continuation rows; register the
// instance used (RegisterBlueprintCollection in BlueprintTypes.hpp).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Scripts/Blueprints/Reader/BlueprintRecordReader.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "core/Scripts/Blueprints/Reader/IBlueprintCollection.hpp"
#include "core/Scripts/Blueprints/Reader/KeyText.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Blueprints {

namespace Detail {

// The record reader of a collection object, made on first use: it needs the
// object's run-time class, which a base-class constructor cannot see yet.
template <class TRecord>
class LazyRecordReader {
public:
    LazyRecordReader() = default;
    // Copies start without a reader of their own.
    LazyRecordReader(const LazyRecordReader&) {}
    LazyRecordReader& operator=(const LazyRecordReader&) { return *this; }
    LazyRecordReader(LazyRecordReader&&) noexcept = default;
    LazyRecordReader& operator=(LazyRecordReader&&) noexcept = default;

    BlueprintRecordReader<TRecord>& Get(Engine::Reflection::TypeId blueprintType) {
        if (!reader_) reader_ = std::make_unique<BlueprintRecordReader<TRecord>>(blueprintType);
        return *reader_;
    }
    const BlueprintRecordReader<TRecord>* Existing() const { return reader_.get(); }
    void Forget() {
        if (reader_) reader_->Forget();
    }

private:
    std::unique_ptr<BlueprintRecordReader<TRecord>> reader_;
};

}  // namespace Detail

template <class A, class B = void>
class BlueprintByRow;

template <class TKey, class TRecord>
class BlueprintByRow : public Engine::OrderedMap<TKey, std::shared_ptr<TRecord>>,
                       public IBlueprintCollection {
public:
    using Map = Engine::OrderedMap<TKey, std::shared_ptr<TRecord>>;
    using KeyType = TKey;
    using RecordType = TRecord;
    using Map::Add;

    // Reads the row; a record found is added under its key cell read as TKey.
    // A key already present is the duplicate-key error.
    void Add(const Engine::CsvRowReader& row) override {
        auto& reader = Reader();
        // Text keys: the key cell is hashed before the record is read, so its
        // index slot loads meanwhile, and the one hash serves the insertion.
        constexpr bool TextKeys = std::is_same_v<TKey, std::string> &&
                                  std::is_same_v<Map, Engine::OrderedMap<std::string, std::shared_ptr<TRecord>>>;
        std::string_view keyCell;
        std::size_t keyHash = 0;
        bool hashed = false;
        if constexpr (TextKeys) {
            const std::size_t column = reader.KnownKeyColumn(row);
            if (column < row.CellCount()) {
                keyCell = row.Cell(column);
                keyHash = std::hash<std::string_view>{}(keyCell);  // the same as the text's std::hash
                Map::Prefetch(keyHash);
                hashed = true;
            }
        }
        auto [found, record] = reader.Read(row);
        if (!found) return;
        // The key member was filled from the key cell by the key type's own
        // converter: take it from there rather than convert the cell again.
        TKey key{};
        if (const void* stored = reader.KeyStorage(record.get(), Engine::Reflection::TypeIdOf<TKey>())) {
            key = *static_cast<const TKey*>(stored);
        } else {
            if (!keyConverter_) keyConverter_ = CsvUtils::TypeConverters().template GetConverter<TKey>();
            keyConverter_->ConvertInto(row.Cell(reader.KeyColumn(row)),
                                       Engine::Reflection::ValueTypes::Note<TKey>(), &key);
        }
        try {
            if constexpr (TextKeys) {
                if (hashed && key == keyCell) {
                    Map::Add(std::move(key), keyHash, std::move(record));
                    return;
                }
            }
            Map::Add(key, std::move(record));
        } catch (const Engine::DuplicateKeyException&) {
            throw Engine::DuplicateKeyException("An item with the same key has already been added. Key: " +
                                                KeyText(key));
        }
    }

    RawRows ToRawData(bool containHeader) const override {
        RawRows rows;
        bool first = true;
        for (const auto& entry : *this) {
            auto part = ConstReader().ToRawData(entry.second.get(), containHeader && first);
            rows.insert(rows.end(), std::make_move_iterator(part.begin()),
                        std::make_move_iterator(part.end()));
            first = false;
        }
        return rows;
    }

    void CleanUp() override {
        Map::Clear();
        reader_.Forget();
    }

protected:
    BlueprintRecordReader<TRecord>& Reader() { return reader_.Get(Engine::Reflection::DynamicTypeOf(*this)); }
    const BlueprintRecordReader<TRecord>& ConstReader() const {
        return const_cast<BlueprintByRow*>(this)->Reader();
    }

private:
    Detail::LazyRecordReader<TRecord> reader_;
    std::shared_ptr<ITypeConverter> keyConverter_;
};

template <class TRecord>
class BlueprintByRow<TRecord, void> : public IBlueprintCollection {
public:
    using RecordType = TRecord;
    using const_iterator = typename std::vector<std::shared_ptr<TRecord>>::const_iterator;

    void Add(const Engine::CsvRowReader& row) override {
        auto [found, record] = Reader().Read(row);
        if (found) records_.push_back(std::move(record));
    }

    RawRows ToRawData(bool containHeader) const override {
        RawRows rows;
        bool first = true;
        for (const auto& record : records_) {
            auto part =
                const_cast<BlueprintByRow*>(this)->Reader().ToRawData(record.get(), containHeader && first);
            rows.insert(rows.end(), std::make_move_iterator(part.begin()),
                        std::make_move_iterator(part.end()));
            first = false;
        }
        return rows;
    }

    void CleanUp() override {
        records_.clear();
        reader_.Forget();
    }

    std::size_t Count() const { return records_.size(); }
    bool Empty() const { return records_.empty(); }
    const std::shared_ptr<TRecord>& operator[](std::size_t index) const { return records_.at(index); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

protected:
    BlueprintRecordReader<TRecord>& Reader() { return reader_.Get(Engine::Reflection::DynamicTypeOf(*this)); }

private:
    std::vector<std::shared_ptr<TRecord>> records_;
    Detail::LazyRecordReader<TRecord> reader_;
};

}  // namespace Blueprints
