/*
 * Turns table rows into records and records back into rows, using type descriptions found at run
 * time. The constructor sorts a record type's members into plain cells, nested records and
 * collections; reading then follows that plan for each row. A row with a filled key cell starts a
 * new record, and a row with a blank one only feeds the collections of the record before it. The
 * reader therefore keeps state between rows: the column positions of the current header and
 * pointers to the latest record's collections. Rows must arrive in table order, and Forget must
 * run before those collections go away.
 */
#include "core/Scripts/Blueprints/Reader/BlueprintRecordReader.hpp"

#include <fmt/format.h>

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "engine/Core/Errors.hpp"

namespace Blueprints {

using Engine::Reflection::TypeId;
using Engine::Reflection::TypeRegistry;
using Engine::Reflection::ValueTypeKind;
using Engine::Reflection::ValueTypes;

namespace {

const Engine::Reflection::TypeInfo& Registered(const TypeRegistry& registry, TypeId type) {
    return registry.Get(type);
}

// Built from a class template, itself or through a base class.
bool IsGenericOrHasGenericBase(const Engine::Reflection::TypeInfo& info) {
    for (const auto* type = &info; type != nullptr; type = type->Base)
        if (type->GenericDefinition) return true;
    return false;
}

}  // namespace

// Builds the reading plan once, so that later rows need no member lookup. The record type must be
// described in ValueTypes. The whole plan is built even when a converter reads the rows, because
// ToRawData and the key column still rely on it.
BlueprintRecordReader<void>::BlueprintRecordReader(TypeId blueprintType, TypeId recordType)
    : blueprintType(blueprintType),
      recordType(recordType),
      recordShape_(ValueTypes::Find(recordType)),
      keyColumn_(NoColumn) {
    const TypeRegistry& registry = CsvUtils::Registry();
    blueprintName_ = Registered(registry, blueprintType).FullName;
    Registered(registry, recordType);
    if (recordShape_ == nullptr)
        throw Engine::InvalidOperationException("The record type " + registry.Get(recordType).FullName +
                                                " is not described.");

    // 1. The key column: the record type's, else the table class's.
    if (const auto* key = registry.GetAttribute<CsvHeaderKeyAttribute>(recordType))
        RequireKey = key->HeaderKey;
    else if (const auto* tableKey = registry.GetAttribute<CsvHeaderKeyAttribute>(blueprintType))
        RequireKey = tableKey->HeaderKey;

    // 2. The members, sorted.
    const TypeId collectionInterface = Engine::Reflection::TypeIdOf<IBlueprintCollection>();
    for (const MemberInfo& member : CsvUtils::GetAllFieldAndProperties(recordType)) {
        const auto& shape = member.ValueShape();
        const bool shared = shape.Kind == ValueTypeKind::SharedPointer;
        // For a shared pointer the type that matters is the one pointed to, so both ways of
        // holding a collection or nested record are sorted alike.
        const TypeId held = shared ? shape.Arguments.front() : shape.Id;
        const auto* heldInfo = registry.Find(held);

        // This test comes before the nested one, so a collection that also carries
        // NestedBlueprintAttribute is still treated as a collection. A class that implements the
        // interface without any template in its base chain is not taken here and falls through to
        // the tests below.
        if (heldInfo != nullptr && heldInfo->CanStandFor(collectionInterface) &&
            IsGenericOrHasGenericBase(*heldInfo)) {
            if (!shared && !member.HasStorage())
                throw Engine::InvalidOperationException("The collection member " + member.MemberName() +
                                                        " must be a field or a shared pointer.");
            if (!blueprintCollectionMemberInfos_) blueprintCollectionMemberInfos_.emplace();
            blueprintCollectionMemberInfos_->push_back(CollectionMember{member, held, shared});
            continue;
        }
        if (member.IsDefined<NestedBlueprintAttribute>()) {
            if (!nestedMemberInfoToRecordReader_) nestedMemberInfoToRecordReader_.emplace();
            // The held type is passed as both table and record, so the nested reader finds its own
            // key column and does not inherit the outer table's. Its error messages also begin
            // with the nested type's name.
            nestedMemberInfoToRecordReader_->push_back(
                NestedMember{member, std::make_unique<BlueprintRecordReader<void>>(held, held)});
            continue;
        }
        auto converter = CsvUtils::TypeConverters().GetConverter(member.MemberType());
        const bool hasStorage = member.HasStorage();
        const DirectRead direct = hasStorage ? DirectReadOf(*converter, member.ValueShape()) : nullptr;
        fieldAndProperties_.push_back(
            PlainMember{member, std::move(converter), direct, hasStorage, member.FixedOffset()});
        // With no key attribute, the first plain member in listing order names the key column;
        // nested and collection members never do.
        if (RequireKey.empty()) RequireKey = member.MemberName();
    }
    // Remembers which plain field holds the key, so that a collection can take the converted key
    // from the record. When the key column matches no stored plain member, BlueprintByRow converts
    // the key cell itself.
    for (std::size_t i = 0; i < fieldAndProperties_.size(); ++i)
        if (fieldAndProperties_[i].HasStorage && fieldAndProperties_[i].Member.MemberName() == RequireKey) {
            keyMember_ = i;
            break;
        }

    // 3. A converter of whole rows.
    customTypeConverter_ = registry.GetAttribute<CustomTypeConverterAttribute>(recordType);
    columns_.assign(fieldAndProperties_.size(), NoColumn);
}

// Must run whenever the records are dropped, as the collections' CleanUp does: the remembered
// pointers lead into those records, and a later row with a blank key would otherwise be added
// through them. Clearing the columns makes the next row look them up again.
void BlueprintRecordReader<void>::Forget() {
    listBlueprintCollections_.reset();
    columns_.assign(fieldAndProperties_.size(), NoColumn);
    keyColumn_ = NoColumn;
    headerSerial_ = 0;
    if (nestedMemberInfoToRecordReader_)
        for (auto& nested : *nestedMemberInfoToRecordReader_) nested.Reader->Forget();
}

// Cached positions hold for one header only. If "Id" is column 0 in one table and column 3 in the
// next, the changed serial clears the cache before the old 0 can be used.
void BlueprintRecordReader<void>::SeeHeader(const Engine::CsvRowReader& row) const {
    if (row.Serial() == headerSerial_) return;
    columns_.assign(fieldAndProperties_.size(), NoColumn);
    keyColumn_ = NoColumn;
    headerSerial_ = row.Serial();
}

// Looks a column up once per header. Fail always throws, so the return is reached only with a
// found position, and a missing column stays NoColumn and fails again on the next row.
std::size_t BlueprintRecordReader<void>::Column(const Engine::CsvRowReader& row, const std::string& name,
                                                std::size_t& cached) const {
    if (cached != NoColumn) return cached;
    try {
        cached = row.ColumnIndex(name);
    } catch (const Engine::KeyNotFoundException& error) {
        Fail(name, error, true);
    } catch (const std::exception& error) {
        Fail(name, error, false);
    }
    return cached;
}

std::size_t BlueprintRecordReader<void>::KeyColumn(const Engine::CsvRowReader& row) const {
    SeeHeader(row);
    return Column(row, RequireKey, keyColumn_);
}

// Never returns. For table "Shop" and member "Cost" the message starts "Shop - Cost- " and ends
// with the text of the underlying error. A missing column gets its own exception type, so callers
// can tell it from a bad cell.
void BlueprintRecordReader<void>::Fail(const std::string& member, const std::exception& error,
                                       bool missingColumn) const {
    const std::string message = fmt::format("{0} - {1}- {2}", blueprintName_, member, FullText(error));
    if (missingColumn) throw FieldDontExistInBlueprint(message);
    throw BlueprintException(message);
}

// Returns null when the row starts no record. A custom converter takes over the whole row, and
// neither the key cell nor the remembered collections are looked at.
std::shared_ptr<void> BlueprintRecordReader<void>::GetRecord(const Engine::CsvRowReader& row) {
    if (customTypeConverter_ != nullptr) return customTypeConverter_->TypeConverter->ConvertFromCsv(row);
    // A blank key marks a continuation row. With the keys A, blank, B, the second row goes to A's
    // collections and no record is made for it; before the first record there is nothing to feed.
    if (row.Cell(KeyColumn(row)).empty()) {
        FeedCollections(row);
        return nullptr;
    }
    if (recordShape_->MakeShared == nullptr)
        throw Engine::InvalidOperationException("The record type " + blueprintName_ +
                                                " has no default constructor.");
    std::shared_ptr<void> record = recordShape_->MakeShared();
    // Fill must come before FeedCollections: it swaps the remembered collections for the new
    // record's own. In the other order this row's items would land in the previous record.
    Fill(row, record.get());
    FeedCollections(row);
    return record;
}

// The same steps as GetRecord, for a record that already has storage inside its owner. On false
// nothing is written to the record, so the caller must have put it in a default state first.
bool BlueprintRecordReader<void>::GetRecordInto(const Engine::CsvRowReader& row, void* record) {
    if (customTypeConverter_ != nullptr) {
        std::shared_ptr<void> converted = customTypeConverter_->TypeConverter->ConvertFromCsv(row);
        if (converted == nullptr) return false;
        if (recordShape_->CopyAssign == nullptr)
            throw Engine::InvalidOperationException("The record type " + blueprintName_ +
                                                    " cannot be copied.");
        recordShape_->CopyAssign(record, converted.get());
        return true;
    }
    if (row.Cell(KeyColumn(row)).empty()) {
        FeedCollections(row);
        return false;
    }
    Fill(row, record);
    FeedCollections(row);
    return true;
}

void BlueprintRecordReader<void>::Fill(const Engine::CsvRowReader& row, void* record) {
    SeeHeader(row);
    // 3. Plain members, each from the column of its name.
    for (std::size_t i = 0; i < fieldAndProperties_.size(); ++i) {
        auto& plain = fieldAndProperties_[i];
        const MemberInfo& member = plain.Member;
        // The lookup stays outside the try block, since Column already wraps its own failures;
        // inside, a missing column would be wrapped twice and lose its exception type.
        const std::size_t column = Column(row, member.MemberName(), columns_[i]);
        try {
            const std::string_view text = row.Cell(column);
            if (plain.HasStorage) {
                void* storage;
                // A negative offset means not known yet. For a member with a fixed offset the
                // first record settles it: storage 24 bytes past the record gives 24, and later
                // records just add that. Other members are asked for their storage each time.
                if (plain.Offset >= 0) {
                    storage = static_cast<char*>(record) + plain.Offset;
                } else {
                    storage = member.FieldStorage(record);
                    if (plain.FixedOffset) plain.Offset = static_cast<char*>(storage) - static_cast<char*>(record);
                }
                ReadCell(text, plain.Direct, *plain.Converter, member.ValueShape(), storage);
            } else {
                std::any value = plain.Converter->ConvertFromString(text, member.MemberType());
                // A converter may give no value; the type's default is used then, if it has one,
                // so the setter receives a value of the member's type.
                if (!value.has_value() && member.ValueShape().MakeDefault)
                    value = member.ValueShape().MakeDefault();
                member.SetValue(record, value);
            }
        } catch (const std::exception& error) {
            Fail(member.MemberName(), error, false);
        }
    }

    // 4. A new, empty collection for each collection member, remembered for
    // the rows that follow.
    if (blueprintCollectionMemberInfos_) {
        // emplace drops the previous record's list, so from here on continuation rows belong to
        // this record. The entries are plain pointers and do not keep the record alive.
        listBlueprintCollections_.emplace();
        const TypeRegistry& registry = CsvUtils::Registry();
        for (const auto& collection : *blueprintCollectionMemberInfos_) {
            void* object = nullptr;
            if (collection.Shared) {
                const auto* shape = ValueTypes::Find(collection.CollectionType);
                if (shape == nullptr || shape->MakeShared == nullptr)
                    throw Engine::InvalidOperationException(
                        "The collection " + collection.Member.MemberName() + " cannot be made.");
                std::shared_ptr<void> made = shape->MakeShared();
                object = made.get();
                // The record becomes the owner here; the plain pointer taken above stays valid
                // because the object itself does not move.
                collection.Member.SetShared(record, std::move(made));
            } else {
                object = collection.Member.Storage(record);
            }
            // The interface may lie at a different address from the object: BlueprintByRow with a
            // key derives from the map first. The registry cast makes that adjustment, which a
            // direct cast from void* would not.
            auto* target = static_cast<IBlueprintCollection*>(registry.Cast(
                object, collection.CollectionType, Engine::Reflection::TypeIdOf<IBlueprintCollection>()));
            // An in-place collection may still hold entries, and its reader may hold old columns,
            // so it is emptied before use.
            target->CleanUp();
            listBlueprintCollections_->push_back(target);
        }
    }

    // 5. Nested records from this same row.
    if (nestedMemberInfoToRecordReader_) {
        for (auto& nested : *nestedMemberInfoToRecordReader_) {
            const MemberInfo& member = nested.Member;
            const auto& shape = member.ValueShape();
            if (shape.Kind == ValueTypeKind::SharedPointer) {
                // A blank nested key gives null, and the member is set to null as well.
                member.SetShared(record, nested.Reader->GetRecord(row));
            } else if (void* storage = member.Storage(record)) {
                // Resetting first keeps stale values out when the nested key is blank and
                // GetRecordInto writes nothing.
                if (shape.Reset) shape.Reset(storage);
                nested.Reader->GetRecordInto(row, storage);
            } else {
                // A member without reachable storage is filled in a temporary value and then
                // assigned, even when the nested key was blank; it gets the default in that case.
                std::any value = shape.MakeDefault ? shape.MakeDefault() : std::any();
                if (!value.has_value())
                    throw Engine::InvalidOperationException("The nested member " + member.MemberName() +
                                                            " cannot be made.");
                nested.Reader->GetRecordInto(row, shape.AnyAddress(value));
                member.SetValue(record, value);
            }
        }
    }
}

// Each collection applies its own key rule to the row. If its key cell is blank too, its reader
// passes the row on to its own latest record's collections, which is how deeper levels are
// reached.
void BlueprintRecordReader<void>::FeedCollections(const Engine::CsvRowReader& row) {
    // 6. Every remembered collection reads its own record from the row.
    if (!listBlueprintCollections_) return;
    for (IBlueprintCollection* collection : *listBlueprintCollections_) collection->Add(row);
}

// Counts plain and nested columns, not those of collections. Three plain members and a nested
// record of two give 5.
std::size_t BlueprintRecordReader<void>::ColumnCount() const {
    std::size_t columns = fieldAndProperties_.size();
    if (nestedMemberInfoToRecordReader_)
        for (const auto& nested : *nestedMemberInfoToRecordReader_) columns += nested.Reader->ColumnCount();
    return columns;
}

// Writes one row of values, under a header row if asked, and lets nested records and collections
// widen it to the right. A null record still gives blank cells for its plain and nested members,
// so the columns after it stay aligned.
RawRows BlueprintRecordReader<void>::ToRawData(const void* record, bool containHeader) const {
    std::vector<std::string> header;
    std::vector<std::string> values;
    for (const auto& plain : fieldAndProperties_) {
        header.push_back(plain.Member.MemberName());
        values.push_back(record ? plain.Converter->ConvertToString(plain.Member.GetValue(record),
                                                                   plain.Member.MemberType())
                                : std::string());
    }
    RawRows rows;
    if (containHeader) rows.push_back(std::move(header));
    rows.push_back(std::move(values));
    std::size_t columns = fieldAndProperties_.size();

    // Joins a block row by row, adding rows where the block is longer. With 3 columns and 1 row so
    // far, a collection of 4 rows adds 3 rows that start with 3 blanks. A blank key cell there
    // makes them read back as continuation rows.
    const auto appendRight = [&](const RawRows& more) {
        for (std::size_t i = 0; i < more.size(); ++i) {
            if (i >= rows.size()) rows.emplace_back(columns, std::string());
            rows[i].insert(rows[i].end(), more[i].begin(), more[i].end());
        }
    };

    if (nestedMemberInfoToRecordReader_) {
        for (const auto& nested : *nestedMemberInfoToRecordReader_) {
            const MemberInfo& member = nested.Member;
            const void* nestedRecord = nullptr;
            // These two keep the nested object alive while nestedRecord points into it.
            std::shared_ptr<void> held;
            std::any copy;
            if (record != nullptr) {
                if (member.ValueShape().Kind == ValueTypeKind::SharedPointer) {
                    held = member.GetShared(record);
                    nestedRecord = held.get();
                } else if (const void* storage = member.Storage(record)) {
                    nestedRecord = storage;
                } else {
                    copy = member.GetValue(record);
                    nestedRecord = member.ValueShape().AnyAddress(copy);
                }
            }
            appendRight(nested.Reader->ToRawData(nestedRecord, containHeader));
            // Grows only after the append, because padding must match the width to the left of the
            // block being added.
            columns += nested.Reader->ColumnCount();
        }
    }

    if (blueprintCollectionMemberInfos_ && record != nullptr) {
        const TypeRegistry& registry = CsvUtils::Registry();
        for (const auto& collection : *blueprintCollectionMemberInfos_) {
            std::shared_ptr<void> held;
            const void* object = nullptr;
            if (collection.Shared) {
                held = collection.Member.GetShared(record);
                object = held.get();
            } else {
                object = collection.Member.Storage(record);
            }
            // A shared collection that was never set adds no columns at all, not even its header.
            if (object == nullptr) continue;
            const auto* source = static_cast<const IBlueprintCollection*>(
                registry.Cast(const_cast<void*>(object), collection.CollectionType,
                              Engine::Reflection::TypeIdOf<IBlueprintCollection>()));
            appendRight(source->ToRawData(containHeader));
        }
    }
    return rows;
}

}  // namespace Blueprints
