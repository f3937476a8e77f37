// Reading JSON text into values through their shapes (see Json.hpp for the rules).
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Ascii.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/Json.hpp"
#include "engine/Text/JsonDetail.hpp"
#include "engine/Text/NumberFormat.hpp"
#include "engine/Text/NumberParse.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace Engine::Json {
namespace {

using Reflection::TypeId;
using Reflection::ValueKind;
using Reflection::ValueShape;

// Comments in the text are accepted, as Parse allows them by default.
JsonValue ParseText(std::string_view text) {
    return Parse(text);
}

const char* JsonKindName(const JsonValue& json) {
    switch (json.type()) {
        case JsonValue::value_t::null:
            return "null";
        case JsonValue::value_t::object:
            return "an object";
        case JsonValue::value_t::array:
            return "an array";
        case JsonValue::value_t::string:
            return "a string";
        case JsonValue::value_t::boolean:
            return "a boolean";
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned:
        case JsonValue::value_t::number_float:
            return "a number";
        default:
            return "a value";
    }
}

// Walks a JSON tree and a shape side by side and writes straight into the target's memory. One
// reader serves one read: path_ and depth_ follow the current place, and path_ is not unwound when
// a read throws, so a reader must not be used again after a failure. Nothing is rolled back
// either; values written before the failure stay in the target.
class ValueReader {
public:
    explicit ValueReader(const Reflection::TypeRegistry& registry) : registry_(registry) {}

    // The target must point at a live object of exactly the shape's type, since the branches cast
    // it without a check.
    void Value(const JsonValue& json, void* target, const ValueShape& shape) {
        // Record takes a guard of its own, so a record reached from here costs two levels. With
        // directly nested records the 31st sits at level 62 and its members at 63, while members
        // of the 32nd would be at 65 and are refused.
        Depth guard(*this);
        // Null is settled before the kinds are told apart, so none of the branches below ever sees
        // it.
        if (json.is_null()) return Null(target, shape);
        switch (shape.Kind) {
            case ValueKind::Null:
                return;
            case ValueKind::Bool:
                return Bool(json, target);
            case ValueKind::Integer:
            case ValueKind::Enum:
                return Integer(json, target, shape);
            case ValueKind::Float:
                *static_cast<float*>(target) = ReadFloat(json, shape);
                return;
            case ValueKind::Double:
                *static_cast<double*>(target) = ReadDouble(json, shape);
                return;
            case ValueKind::String:
                return String(json, target, shape);
            case ValueKind::DateTime:
                return Date(json, target, shape);
            case ValueKind::TimeSpan:
                return Span(json, target, shape);
            case ValueKind::Type:
                return TypeName(json, target, shape);
            // The value has to exist before it can be read into, so it is created first and the
            // element's shape then fills it.
            case ValueKind::Optional: {
                void* value = shape.EmplaceValue ? shape.EmplaceValue(target) : nullptr;
                if (value == nullptr) Fail("cannot create a value of " + Name(shape.Element().Type));
                return Value(json, value, shape.Element());
            }
            case ValueKind::Shared:
                return Shared(json, target, shape);
            // JSON has no layer for the observable itself; the same JSON value is read into the
            // plain value that the callback is handed.
            case ValueKind::Observable:
                if (shape.UpdateObserved == nullptr) Fail("cannot set " + Name(shape.Type));
                shape.UpdateObserved(target, [&](void* value) { Value(json, value, shape.Element()); });
                return;
            case ValueKind::List:
                return List(json, target, shape);
            case ValueKind::Map:
                return Map(json, target, shape);
            case ValueKind::Grid:
                return Grid(json, target, shape);
            case ValueKind::Record:
                Expect(json.is_object(), json, shape);
                return Record(json, target, shape.Type, &shape);
            // These kinds end in NotSupportedException, which TryDeserialize lets through because
            // it catches JsonException alone. A JSON null never gets this far and fails in Null
            // instead.
            case ValueKind::Variant:
            case ValueKind::Unsupported:
                break;
        }
        throw NotSupportedException("'" + Name(shape.Type) + "' cannot be read from JSON.");
    }

    // Members by name (exactly, else ignoring case); see Json.hpp.
    void Record(const JsonValue& json, void* object, TypeId type, const ValueShape* shape) {
        // Counted here too because DeserializeObject enters without passing through Value.
        Depth guard(*this);
        // The registered shape wins over the one passed in, and with it the AfterRead hook that is
        // run at the end.
        shape = Detail::RecordShapeOf(registry_, type, shape);
        const Detail::MemberList list = Detail::MembersOf(registry_, type, shape);
        const auto& members = list.Members;
        bool constructorBuilt = false;
        for (const auto& member : members) constructorBuilt |= member->Has(Reflection::ConstructorBound);
        // Kept per member, not per name in the text. "Level" and "level" both find a member Level,
        // are read in text order, and for a plain number the later one stands.
        std::vector<bool> matched(members.size(), false);
        for (const auto& [name, value] : json.items()) {
            // NewObject has used the class name where a new object was made; in a record filled in
            // place it has no effect.
            if (name == Detail::TypeMember) continue;
            const std::size_t index = Find(members, name);
            if (index == members.size()) continue;  // unknown members are ignored
            const auto& member = members[index];
            // Both skips come before the member is marked as matched, so a ConstructorBound member
            // that is also NeverWritten is set to zero below even when the text names it.
            if (member->Has(Reflection::NeverWritten)) continue;
            if (member->Has(Reflection::ReadOnly) && !member->Has(Reflection::ConstructorBound)) continue;
            // An explicit null counts as matched as well; it goes through Null and not through the
            // reset below.
            matched[index] = true;
            path_.push_back(name);
            ReadMember(value, object, member);
            path_.pop_back();
        }
        // An entry restored through its constructor gets zero for what the text lacks.
        if (constructorBuilt)
            for (std::size_t i = 0; i < members.size(); ++i)
                if (!matched[i] && members[i]->Has(Reflection::ConstructorBound))
                    ResetMember(object, members[i]);
        // Runs last, when members are read and the missing constructor values are zeroed, so the
        // hook sees the finished record. Records nested inside have run theirs by then.
        if (shape != nullptr && shape->AfterRead != nullptr) shape->AfterRead(object);
    }

    // A new object of `type` or of the class its "$type" names; seen as the
    // class that was made.
    std::shared_ptr<void> NewObject(const JsonValue& json, TypeId declared, TypeId& made) {
        // The result points at an object of class `made`, which may differ from `declared`.
        // Callers must fill it as `made` and pass it through the registry's Cast before treating
        // it as `declared`.
        made = declared;
        if (json.is_object()) {
            if (auto found = json.find(Detail::TypeMember); found != json.end()) {
                if (!found->is_string()) Fail("\"$type\" must be a string");
                const Reflection::TypeInfo* info =
                    Detail::FindClass(registry_, found->get_ref<const std::string&>());
                if (info == nullptr)
                    Fail("the class '" + ExcerptText(found->get_ref<const std::string&>()) +
                         "' is not in the class registry");
                // Checked before anything is created, so a class that does not fit the declared
                // type is never constructed.
                if (!info->CanStandFor(declared))
                    Fail("the class '" + info->FullName + "' is not a " + Name(declared));
                made = info->Id;
            }
        }
        // An unregistered class has no info here and therefore no shape, and ends in the same
        // failure as an abstract one, without the hint.
        const Reflection::TypeInfo* info = registry_.Find(made);
        const ValueShape* shape = info && info->IsConcrete() ? info->Shape : nullptr;
        if (shape == nullptr || shape->New == nullptr) {
            const bool abstract = info != nullptr && !info->IsConcrete();
            Fail("cannot create an instance of '" + Name(made) + "'" +
                 (abstract ? " (an interface or abstract class) without a \"$type\" member" : ""));
        }
        return shape->New();
    }

    // Joins the path into the message: the segments "Items" and "2" give "$.Items.2". Names come
    // from the text and may be huge, so each is cut by ExcerptText. Being noreturn lets functions
    // with a result, such as ReadDouble, end in a call to it.
    [[noreturn]] void Fail(const std::string& detail) const {
        std::string where = "$";
        for (const auto& segment : path_) where += "." + ExcerptText(segment);
        throw JsonException("Cannot read the JSON at '" + where + "': " + detail + ".");
    }

private:
    // Holds one nesting level for the length of a scope, so early returns give it back. If the
    // constructor throws, the destructor does not run and the count stays one too high, which is
    // another reason to drop a reader after a failure.
    struct Depth {
        explicit Depth(ValueReader& reader) : reader_(reader) {
            if (++reader_.depth_ > Detail::MaxDepth)
                reader_.Fail("it nests deeper than " + std::to_string(Detail::MaxDepth) + " levels");
        }
        ~Depth() { --reader_.depth_; }
        ValueReader& reader_;
    };

    std::string Name(TypeId type) const { return Detail::TypeText(registry_, type); }

    // The message is put together on failure alone; String passes false to raise it outright.
    void Expect(bool ok, const JsonValue& json, const ValueShape& shape) const {
        if (!ok)
            Fail(std::string("expected ") + Expected(shape) + " for " + Name(shape.Type) + ", found " +
                 JsonKindName(json));
    }
    static const char* Expected(const ValueShape& shape) {
        switch (shape.Kind) {
            case ValueKind::List:
            case ValueKind::Grid:
                return "an array";
            case ValueKind::Map:
            case ValueKind::Record:
                return "an object";
            case ValueKind::String:
            case ValueKind::DateTime:
            case ValueKind::TimeSpan:
            case ValueKind::Type:
                return "a string";
            case ValueKind::Bool:
                return "a boolean";
            default:
                return "a number";
        }
    }

    // Kinds with an empty state are reset, while numbers, booleans, dates and spans refuse null. A
    // record is reset as a whole, and its AfterRead hook is not run.
    void Null(void* target, const ValueShape& shape) {
        switch (shape.Kind) {
            case ValueKind::Null:
                return;
            // The null is handed on to the plain value, so an observable text is emptied while an
            // observable number fails.
            case ValueKind::Observable:
                if (shape.UpdateObserved == nullptr) Fail("cannot set " + Name(shape.Type));
                shape.UpdateObserved(target, [&](void* value) { Null(value, shape.Element()); });
                return;
            case ValueKind::Optional:
            case ValueKind::Shared:
            case ValueKind::String:
            case ValueKind::Type:
            case ValueKind::List:
            case ValueKind::Map:
            case ValueKind::Grid:
            case ValueKind::Record:
                if (shape.Reset == nullptr) Fail("cannot reset " + Name(shape.Type));
                shape.Reset(target);
                return;
            default:
                Fail("null is not a value of " + Name(shape.Type));
        }
    }

    // Besides true and false this takes whole numbers, where anything but 0 is true, and texts,
    // which Key relies on. A number with a fraction part, even 1.0, is refused.
    void Bool(const JsonValue& json, void* target) {
        bool& value = *static_cast<bool*>(target);
        if (json.is_boolean()) {
            value = json.get<bool>();
        } else if (json.is_number_integer()) {
            value = json.get<std::int64_t>() != 0;
        } else if (json.is_string()) {
            const auto parsed = Numbers::TryParseBool(json.get_ref<const std::string&>());
            if (!parsed) Fail("'" + ExcerptText(json.get_ref<const std::string&>()) + "' is not a boolean");
            value = *parsed;
        } else {
            Fail(std::string("expected a boolean, found ") + JsonKindName(json));
        }
    }

    void Integer(const JsonValue& json, void* target, const ValueShape& shape) {
        bool fits = false;
        // Must be tested before is_number_integer, which is also true for unsigned values:
        // 18446744073709551615 read as signed would turn into -1.
        if (json.is_number_unsigned()) {
            fits = shape.FromUnsigned(target, json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            fits = shape.FromSigned(target, json.get<std::int64_t>());
        } else if (json.is_number_float()) {
            // 3.0 and 3e2 pass as whole numbers, 3.5 does not.
            const double number = json.get<double>();
            if (!std::isfinite(number) || std::trunc(number) != number)
                Fail(Excerpt(json) + " is not a whole number for " + Name(shape.Type));
            // The bounds are -2^63, included, and 2^63, excluded, since the largest signed value
            // has no exact double. They come first because casting a double outside that range is
            // undefined. So 1e19 is refused even for an unsigned 64-bit target, though the same
            // number in plain digits goes through FromUnsigned.
            fits = number >= -9.2233720368547758e18 && number < 9.2233720368547758e18 &&
                   shape.FromSigned(target, static_cast<std::int64_t>(number));
        } else if (json.is_string()) {
            const std::string& text = json.get_ref<const std::string&>();
            // Names are tried before digits, and a match has already stored the value. Digits go
            // through the signed parse first; the unsigned one picks up what lies above the signed
            // maximum.
            if (shape.EnumFromName != nullptr && shape.EnumFromName(target, text)) return;
            if (const auto number = Numbers::TryParseInt64(text)) {
                fits = shape.FromSigned(target, *number);
            } else if (const auto large = Numbers::TryParseInteger<std::uint64_t>(text)) {
                fits = shape.FromUnsigned(target, *large);
            } else {
                Fail("'" + ExcerptText(text) + "' is not a value of " + Name(shape.Type));
            }
        } else {
            Fail(std::string("expected a number for ") + Name(shape.Type) + ", found " + JsonKindName(json));
        }
        // Reached with false both when the shape refused the number and when a double lay outside
        // the bounds above.
        if (!fits) Fail(Excerpt(json) + " is too large or too small for " + Name(shape.Type));
    }

    // Texts holding a number are accepted too, and whole numbers are widened to double.
    double ReadDouble(const JsonValue& json, const ValueShape& shape) const {
        if (json.is_number()) return json.get<double>();
        if (json.is_string()) {
            const auto parsed = Numbers::TryParseDouble(json.get_ref<const std::string&>());
            if (!parsed) Fail("'" + ExcerptText(json.get_ref<const std::string&>()) + "' is not a number");
            return *parsed;
        }
        Fail(std::string("expected a number for ") + Name(shape.Type) + ", found " + JsonKindName(json));
    }

    float ReadFloat(const JsonValue& json, const ValueShape& shape) const {
        // Parsed straight to single precision, for the same reason as the number case below.
        if (json.is_string()) {
            const auto parsed = Numbers::TryParseFloat(json.get_ref<const std::string&>());
            if (!parsed) Fail("'" + ExcerptText(json.get_ref<const std::string&>()) + "' is not a number");
            return *parsed;
        }
        if (json.is_number_float()) {
            // Rounded once to single precision from the number's decimal text,
            // not twice through the double the parser made.
            if (const auto parsed = Numbers::TryParseFloat(Numbers::ToText(json.get<double>())))
                return *parsed;
        }
        // Whole numbers arrive here, along with the kinds that ReadDouble refuses with a message.
        return static_cast<float>(ReadDouble(json, shape));
    }

    // Numbers and booleans are taken as their JSON text, printed again from the parsed value: 1.50
    // becomes "1.5", and true becomes "true".
    void String(const JsonValue& json, void* target, const ValueShape& shape) {
        std::string& value = *static_cast<std::string*>(target);
        if (json.is_string())
            value = json.get<std::string>();
        else if (json.is_number() || json.is_boolean())
            value = json.dump();
        else
            Expect(false, json, shape);
    }

    void Date(const JsonValue& json, void* target, const ValueShape& shape) {
        Expect(json.is_string(), json, shape);
        const std::string& text = json.get_ref<const std::string&>();
        // The ISO form is tried first and the general reading is the fallback. The target is
        // assigned after one of them succeeds, so a bad date leaves the old one in place.
        auto parsed = DateTime::TryParseIso(text);
        if (!parsed) parsed = DateTime::TryParse(text);
        if (!parsed) Fail("'" + ExcerptText(text) + "' is not a date");
        *static_cast<DateTime*>(target) = *parsed;
    }

    // A bare number is refused, as it is for dates; the span has to be a text.
    void Span(const JsonValue& json, void* target, const ValueShape& shape) {
        Expect(json.is_string(), json, shape);
        const auto parsed = TimeSpan::TryParse(json.get_ref<const std::string&>());
        if (!parsed) Fail("'" + ExcerptText(json.get_ref<const std::string&>()) + "' is not a time span");
        *static_cast<TimeSpan*>(target) = *parsed;
    }

    // Stores the id of a registered class and creates no object of it.
    void TypeName(const JsonValue& json, void* target, const ValueShape& shape) {
        Expect(json.is_string(), json, shape);
        const Reflection::TypeInfo* info = Detail::FindClass(registry_, json.get_ref<const std::string&>());
        if (info == nullptr)
            Fail("the class '" + ExcerptText(json.get_ref<const std::string&>()) +
                 "' is not in the class registry");
        *static_cast<TypeId*>(target) = info->Id;
    }

    // There are three ways through: fill the object already held, make one of the declared class,
    // or let NewObject pick the class. Null has been handled in Value before this.
    void Shared(const JsonValue& json, void* target, const ValueShape& shape) {
        const ValueShape& declared = shape.Element();
        // A "$type" member leads to a new object even when the target holds one, so other holders
        // of the old object do not see the new values.
        const bool named = json.is_object() && json.contains(Detail::TypeMember);
        // An existing object is filled in place, so that what shares it sees the values.
        if (!named && shape.Pointee(target) != nullptr) {
            // The held object may be of a derived class. Reading it by its actual class, from its
            // own address and not the declared view, lets the text reach the derived members too.
            const TypeId actual = shape.PointeeType(target);
            if (actual != declared.Type && json.is_object()) {
                if (const auto* info = registry_.Find(actual);
                    info && info->Shape && info->Shape->Kind == ValueKind::Record)
                    return Record(json, shape.PointeeObject(target), actual, info->Shape);
            }
            return Value(json, shape.Pointee(target), declared);
        }
        // The declared class itself, unless the registry knows it as an
        // interface or abstract class (C++ may still be able to build those).
        const Reflection::TypeInfo* declaredInfo = registry_.Find(declared.Type);
        // A class the registry does not know counts as concrete, which leaves the decision to
        // MakePointee.
        const bool declaredConcrete = declaredInfo == nullptr || declaredInfo->IsConcrete();
        if (!named && declaredConcrete && shape.MakePointee != nullptr &&
            declared.Kind != ValueKind::Unsupported) {
            shape.MakePointee(target);
            return Value(json, shape.Pointee(target), declared);
        }
        // Comes here for a "$type", for an abstract declared class, or when the shape cannot make
        // the object itself.
        TypeId made = declared.Type;
        std::shared_ptr<void> object = NewObject(json, declared.Type, made);
        // The target gets the object cast to the declared class, while `object` keeps pointing at
        // the made class and is used for the filling. As it is assigned first, a later failure
        // leaves a partly read object in the target.
        shape.AssignPointee(target, registry_.Cast(object, made, declared.Type));
        const Reflection::TypeInfo& info = registry_.Get(made);
        if (info.Shape->Kind == ValueKind::Record) {
            Expect(json.is_object(), json, *info.Shape);
            return Record(json, object.get(), made, info.Shape);
        }
        Value(json, object.get(), *info.Shape);
    }

    // Both checks come before the reset, so JSON of the wrong kind leaves the old items alone.
    // After it the old items are gone, even if a later item fails.
    void List(const JsonValue& json, void* target, const ValueShape& shape) {
        Expect(json.is_array(), json, shape);
        if (shape.Append == nullptr) Fail("cannot create an element of " + Name(shape.Element().Type));
        const ValueShape& element = shape.Element();
        shape.Reset(target);
        std::size_t index = 0;
        for (const auto& item : json) {
            // The index becomes a path segment, so a failure in the third item of Items is
            // reported at "$.Items.2".
            path_.push_back(std::to_string(index++));
            shape.Append(target, [&](void* value) { Value(item, value, element); });
            path_.pop_back();
        }
    }

    // As in List, the old entries are dropped once the checks have passed, so the text replaces
    // the map and does not merge into it.
    void Map(const JsonValue& json, void* target, const ValueShape& shape) {
        Expect(json.is_object(), json, shape);
        if (shape.Insert == nullptr) Fail("cannot create an entry of " + Name(shape.Type));
        const ValueShape& key = shape.Key();
        const ValueShape& element = shape.Element();
        shape.Reset(target);
        // Plain references, not structured bindings: clang 14 (the fuzz build)
        // cannot capture those in the lambdas below.
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& name = it.key();
            const JsonValue& item = it.value();
            // Pushed before the insertion so that a key that cannot be read is reported under its
            // own name, just like a bad value.
            path_.push_back(name);
            shape.Insert(
                target, [&](void* k) { Key(name, k, key); },
                [&](void* value) { Value(item, value, element); });
            path_.pop_back();
        }
    }

    // Wraps the text as a JSON string to reuse the text branches of Integer and Bool. The key "3"
    // is thus tried as an enum name first, where the shape has names, and then as digits.
    void Key(const std::string& text, void* key, const ValueShape& shape) {
        switch (shape.Kind) {
            case ValueKind::String:
                *static_cast<std::string*>(key) = text;
                return;
            case ValueKind::Integer:
            case ValueKind::Enum:
                Integer(JsonValue(text), key, shape);
                return;
            case ValueKind::Bool:
                Bool(JsonValue(text), key);
                return;
            default:
                Fail("a map key of type '" + Name(shape.Type) + "' cannot be read");
        }
    }

    // The outer array holds columns: [[1,2,3],[4,5,6]] makes 2 columns of 3 rows, and the cell at
    // column 1, row 0 is 4.
    void Grid(const JsonValue& json, void* target, const ValueShape& shape) {
        Expect(json.is_array(), json, shape);
        const int columns = static_cast<int>(json.size());
        const int rows =
            columns == 0 ? 0 : static_cast<int>(json.front().is_array() ? json.front().size() : 0);
        // Done for the whole grid before Resize touches the target, and it makes the indexing
        // below valid for every cell. If the first column is not an array, rows is 0 and this loop
        // reports it.
        for (const auto& column : json)
            if (!column.is_array() || static_cast<int>(column.size()) != rows)
                Fail("a grid needs arrays of equal length");
        if (shape.Resize == nullptr || !shape.Resize(target, columns, rows))
            Fail("cannot create " + Name(shape.Type));
        const ValueShape& element = shape.Element();
        // No path segments are pushed here, so a failure in a cell is reported at the place of the
        // grid.
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row)
                Value(json[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)],
                      shape.Cell(target, column, row), element);
    }

    // Two passes make an exact name win over an earlier member that differs in case. With members
    // Id and ID, "ID" finds the second, while "id" finds the first in list order. The size of the
    // list means not found.
    static std::size_t Find(const std::vector<Reflection::MemberRef>& members, const std::string& name) {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i]->Name() == name) return i;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (Ascii::EqualsIgnoreCase(members[i]->Name(), name)) return i;
        return members.size();
    }

    void ReadMember(const JsonValue& json, void* object, const Reflection::MemberRef& member) {
        const ValueShape& shape = member->Shape();
        // A member with storage is read in place; the rest works on a copy obtained from the
        // getter.
        if (member->HasStorage()) return Value(json, member.Address(object), shape);
        // Starting from the current value keeps what the text lacks inside it, as for stored
        // members.
        std::any held = member.Get(object);
        void* inside = shape.InAny ? shape.InAny(held) : nullptr;
        if (inside == nullptr) return;
        // The setter is called after the whole value has been read, so it is not called at all
        // when the read fails.
        if (member->CanSet()) {
            Value(json, inside, shape);
            member.Set(object, held);
        } else if (shape.Kind == ValueKind::Shared && shape.Pointee(inside) != nullptr) {
            // A getter-only property answering a shared object: fill that object.
            Value(json, inside, shape);
        }
    }

    // Zeroes one constructor value. A member whose shape has no Reset, or a property without a
    // setter, is passed over silently.
    void ResetMember(void* object, const Reflection::MemberRef& member) {
        const ValueShape& shape = member->Shape();
        if (shape.Reset == nullptr) return;
        if (member->HasStorage()) return shape.Reset(member.Address(object));
        if (!member->CanSet()) return;
        std::any held = member.Get(object);
        if (void* inside = shape.InAny ? shape.InAny(held) : nullptr) {
            shape.Reset(inside);
            member.Set(object, held);
        }
    }

    // Held by reference, so the registry must outlive the reader.
    const Reflection::TypeRegistry& registry_;
    // Member names, list indexes and map keys from the root down to the current value, read by
    // Fail.
    std::vector<std::string> path_;
    int depth_ = 0;
};

}  // namespace

void Populate(std::string_view text, void* target, const ValueShape& shape,
              const Reflection::TypeRegistry& registry) {
    // The whole text is parsed before the target is touched, so a syntax error changes nothing,
    // while a value of the wrong kind may leave the target partly read.
    const JsonValue json = ParseText(text);
    ValueReader(registry).Value(json, target, shape);
}

void PopulateFromValue(const JsonValue& json, void* target, const ValueShape& shape,
                       const Reflection::TypeRegistry& registry) {
    ValueReader(registry).Value(json, target, shape);
}

std::shared_ptr<void> DeserializeObject(std::string_view text, TypeId type,
                                        const Reflection::TypeRegistry& registry) {
    const JsonValue json = ParseText(text);
    // Answered before the class is looked up, so the text "null" gives a null pointer for an
    // unregistered class too.
    if (json.is_null()) return nullptr;
    registry.Get(type);  // an unregistered class is a programming error, not bad input
    ValueReader reader(registry);
    TypeId made = type;
    std::shared_ptr<void> object = reader.NewObject(json, type, made);
    const Reflection::TypeInfo& info = registry.Get(made);
    // The object is filled as the class that was made, so members of a class named by "$type" are
    // read even if `type` lacks them.
    if (info.Shape->Kind == ValueKind::Record) {
        if (!json.is_object())
            reader.Fail(std::string("expected an object for ") + info.FullName + ", found " +
                        JsonKindName(json));
        reader.Record(json, object.get(), made, info.Shape);
    } else {
        reader.Value(json, object.get(), *info.Shape);
    }
    // Only now is the object seen as `type`; the reading above needed the pointer to its own
    // class.
    return registry.Cast(object, made, type);
}

std::shared_ptr<void> DeserializeObject(std::string_view text, TypeId type, const std::string& failureMessage,
                                        const Reflection::TypeRegistry& registry) {
    // Replaces any standard exception, including the one for an unregistered class, so the
    // caller's message is all that remains and the place of the failure is lost.
    try {
        return DeserializeObject(text, type, registry);
    } catch (const std::exception&) {
        throw JsonException(failureMessage);
    }
}

}  // namespace Engine::Json
