// Writing values as JSON text through their shapes (see Json.hpp for the form).
#include <any>
#include <string>

#include "engine/Text/DateTime.hpp"
#include "engine/Text/Json.hpp"
#include "engine/Text/JsonDetail.hpp"
#include "engine/Text/JsonWriter.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace Engine::Json {
namespace {

using Reflection::TypeId;
using Reflection::ValueKind;
using Reflection::ValueShape;

// Walks a value alongside its ValueShape and sends each piece to one JsonWriter. Value picks the
// form by kind, Shared resolves pointers to the class actually held, and Record writes members;
// they call each other, raising depth as they go down, so nesting stays bounded. An exception can
// leave half-written text in out_, so an instance serves one document.
class ValueWriter {
public:
    explicit ValueWriter(const Reflection::TypeRegistry& registry) : registry_(registry) {}

    std::string Take() { return out_.Take(); }

    // The value pointer must address an object of exactly the type the shape describes, since the
    // casts below are unchecked.
    void Value(const void* value, const ValueShape& shape, int depth) {
        // Depth counts from 0 at the root, and a value at exactly MaxDepth is still written. A
        // cycle of shared pointers would otherwise recurse until the stack ran out.
        if (depth > Detail::MaxDepth)
            throw JsonException("The value nests deeper than " + std::to_string(Detail::MaxDepth) +
                                " levels (a reference loop?).");
        switch (shape.Kind) {
            case ValueKind::Null:
                out_.Null();
                return;
            case ValueKind::Bool:
                out_.Bool(*static_cast<const bool*>(value));
                return;
            // Enum values are written as their number; names are used only when an enum is a map
            // key, in KeyText. The Signed test picks the matching conversion, so large unsigned
            // values don't come out negative.
            case ValueKind::Integer:
            case ValueKind::Enum:
                if (shape.Signed)
                    out_.Integer(shape.ToSigned(value));
                else
                    out_.Unsigned(shape.ToUnsigned(value));
                return;
            case ValueKind::Float:
                out_.Float(*static_cast<const float*>(value));
                return;
            case ValueKind::Double:
                out_.Double(*static_cast<const double*>(value));
                return;
            case ValueKind::String:
                out_.String(*static_cast<const std::string*>(value));
                return;
            case ValueKind::DateTime:
                out_.String(static_cast<const DateTime*>(value)->ToIsoString());
                return;
            case ValueKind::TimeSpan:
                out_.String(static_cast<const TimeSpan*>(value)->ToString());
                return;
            case ValueKind::Type:
                TypeName(*static_cast<const TypeId*>(value));
                return;
            // An empty optional becomes null and a filled one is written as its bare content, so
            // an optional holding a null pointer gives the same text as an empty one.
            case ValueKind::Optional:
                if (shape.HasValue(value))
                    Value(shape.ValueOf(const_cast<void*>(value)), shape.Element(), depth + 1);
                else
                    out_.Null();
                return;
            case ValueKind::Shared:
                // Passing true lets a pointer below the root name its class when that differs from
                // the declared one.
                Shared(value, shape, depth, true);
                return;
            // The wrapper leaves no trace in the text: only the observed value is written.
            case ValueKind::Observable:
                Value(shape.Observed(value), shape.Element(), depth + 1);
                return;
            case ValueKind::List: {
                const ValueShape& element = shape.Element();
                out_.BeginArray();
                shape.ForEach(value, [&](const void* item) { Value(item, element, depth + 1); });
                out_.EndArray();
                return;
            }
            case ValueKind::Map: {
                const ValueShape& key = shape.Key();
                const ValueShape& element = shape.Element();
                out_.BeginObject();
                shape.ForEachEntry(value, [&](const void* k, const void* item) {
                    // The key must be written immediately before its value, because the writer
                    // then expects a value that takes no comma. Keys are not compared with one
                    // another, and entries keep the order ForEachEntry gives.
                    out_.Key(KeyText(k, key));
                    Value(item, element, depth + 1);
                });
                out_.EndObject();
                return;
            }
            // The outer array holds columns and each inner array holds that column's rows. A grid
            // of 2 columns and 3 rows gives two arrays of three items, and one with 0 columns
            // gives [].
            case ValueKind::Grid: {
                const ValueShape& element = shape.Element();
                void* grid = const_cast<void*>(value);
                const int columns = shape.Columns(value);
                const int rows = shape.Rows(value);
                out_.BeginArray();
                for (int column = 0; column < columns; ++column) {
                    out_.BeginArray();
                    for (int row = 0; row < rows; ++row)
                        Value(shape.Cell(grid, column, row), element, depth + 1);
                    out_.EndArray();
                }
                out_.EndArray();
                return;
            }
            // Only the active alternative is written, with no index or type beside it, so the text
            // alone doesn't say which alternative it was.
            case ValueKind::Variant:
                Value(shape.Alternative(value), shape.AlternativeShape(shape.Index(value)), depth + 1);
                return;
            case ValueKind::Record:
                // A record held by value is written as the class in its shape, so it needs no type
                // name. Depth is passed unchanged because this call only dispatches the same
                // value.
                Record(value, shape.Type, &shape, false, depth);
                return;
            case ValueKind::Unsupported:
                break;
        }
        throw NotSupportedException("'" + Detail::TypeText(registry_, shape.Type) + "' has no JSON form.");
    }

    // A shared object: its own class when that is registered; nested ones name
    // it when it is not the declared class.
    void Shared(const void* value, const ValueShape& shape, int depth, bool nested) {
        const void* pointee = shape.Pointee(value);
        // A null pointer has no object whose class could be asked for, so it is handled before
        // PointeeType is called.
        if (pointee == nullptr) return out_.Null();
        const ValueShape& declared = shape.Element();
        const TypeId actual = shape.PointeeType(value);
        // The held class is used only if it is registered with a record shape. Otherwise control
        // falls through to the declared shape, and members known only to the held class are left
        // out.
        if (actual != declared.Type) {
            const Reflection::TypeInfo* info = registry_.Find(actual);
            if (info != nullptr && info->Shape != nullptr && info->Shape->Kind == ValueKind::Record)
                return Record(shape.PointeeObject(value), actual, info->Shape, nested, depth + 1);
        }
        Value(pointee, declared, depth + 1);
    }

    // Writes the object's members in the order of the member list. The shape may be null, in which
    // case RecordShapeOf gets the chance to supply one, and the code below still copes with none.
    void Record(const void* object, TypeId type, const ValueShape* shape, bool withTypeName, int depth) {
        // Checked here as well as in Value, because Shared and SerializeObject call Record
        // directly.
        if (depth > Detail::MaxDepth)
            throw JsonException("The value nests deeper than " + std::to_string(Detail::MaxDepth) +
                                " levels (a reference loop?).");
        shape = Detail::RecordShapeOf(registry_, type, shape);
        // The hook runs before any member is read, so changes it makes to the object show up in
        // the output. This means that writing can modify an object received as const.
        if (shape != nullptr && shape->BeforeWrite != nullptr) shape->BeforeWrite(const_cast<void*>(object));
        const Detail::MemberList list = Detail::MembersOf(registry_, type, shape);
        out_.BeginObject();
        // The type name goes in ahead of all members. The flag is true only when Shared has
        // already found the class in the registry.
        if (withTypeName) {
            out_.Key(Detail::TypeMember);
            out_.String(Detail::ClassText(registry_.Get(type)));
        }
        for (const auto& member : list.Members) {
            if (member->Has(Reflection::NeverWritten)) continue;
            out_.Key(member->Name());
            const ValueShape& memberShape = member->Shape();
            // A member with storage is written in place through its address, without a copy. The
            // others are fetched through Get into a std::any first.
            if (member->HasStorage()) {
                Value(member.Address(const_cast<void*>(object)), memberShape, depth + 1);
                continue;
            }
            // The any must stay alive until Value returns, since the pointer from InAny is used to
            // read what it holds.
            std::any held = member.Get(object);
            void* inside = memberShape.InAny ? memberShape.InAny(held) : nullptr;
            if (inside == nullptr)
                throw NotSupportedException("The property '" + member->Name() + "' has no JSON form.");
            Value(inside, memberShape, depth + 1);
        }
        out_.EndObject();
    }

private:
    // Writes a class reference as its registered name, or null for NoType. An unregistered class
    // throws instead of falling back to the diagnostic name.
    void TypeName(TypeId type) {
        if (type == Reflection::NoType()) return out_.Null();
        const Reflection::TypeInfo* info = registry_.Find(type);
        if (info == nullptr)
            throw NotSupportedException("The class '" + Reflection::DiagnosticTypeName(type) +
                                        "' is not in the class registry, so it has no JSON name.");
        out_.String(Detail::ClassText(*info));
    }

    // JSON keys must be strings, so scalar keys are turned into text here: the integer 7 becomes
    // "7". Kinds without a case, such as Float or Record, throw.
    std::string KeyText(const void* key, const ValueShape& shape) {
        switch (shape.Kind) {
            case ValueKind::String:
                return *static_cast<const std::string*>(key);
            case ValueKind::Integer:
                return shape.Signed ? std::to_string(shape.ToSigned(key))
                                    : std::to_string(shape.ToUnsigned(key));
            case ValueKind::Enum:
                // Enum keys use their name when the shape can supply one, and the number
                // otherwise.
                if (shape.EnumName != nullptr) return shape.EnumName(key);
                return shape.Signed ? std::to_string(shape.ToSigned(key))
                                    : std::to_string(shape.ToUnsigned(key));
            case ValueKind::Bool:
                // Keys are capitalised, unlike the lower-case true and false that Bool writes for
                // values.
                return *static_cast<const bool*>(key) ? "True" : "False";
            default:
                break;
        }
        throw NotSupportedException("A map key of type '" + Detail::TypeText(registry_, shape.Type) +
                                    "' has no JSON form.");
    }

    // Held by reference, so the registry must outlive the writer.
    const Reflection::TypeRegistry& registry_;
    JsonWriter out_;
};

}  // namespace

std::string Serialize(const void* value, const ValueShape& shape, const Reflection::TypeRegistry& registry) {
    ValueWriter writer(registry);
    // A shared pointer at the root skips Value so that nested is false: even an object of a
    // derived class is then written without its type name.
    if (shape.Kind == ValueKind::Shared)
        writer.Shared(value, shape, 0, false);
    else
        writer.Value(value, shape, 0);
    return writer.Take();
}

std::string SerializeObject(const void* object, TypeId type, const Reflection::TypeRegistry& registry) {
    // Tested before the registry lookup, so a null object gives null whatever its type.
    if (object == nullptr) return "null";
    const Reflection::TypeInfo& info = registry.Get(type);
    ValueWriter writer(registry);
    // Types with a plain value shape, such as a list or string, take that form. Record shapes,
    // missing shapes and Unsupported ones are written member by member, so Unsupported doesn't
    // throw here as it would in Value.
    if (info.Shape != nullptr && info.Shape->Kind != ValueKind::Record &&
        info.Shape->Kind != ValueKind::Unsupported)
        writer.Value(object, *info.Shape, 0);
    else
        writer.Record(object, type, info.Shape, false, 0);
    return writer.Take();
}

}  // namespace Engine::Json
