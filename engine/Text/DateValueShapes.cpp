// The value shapes of dates and spans, defined beside the two types so that
// the class registry below needs nothing of the text module.
#include "engine/Reflection/ValueShape.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace Engine::Reflection {

template <>
const ValueShape& ShapeOf<DateTime>() {
    static const ValueShape shape = [] {
        ValueShape made;
        made.Kind = ValueKind::DateTime;
        made.Type = TypeIdOf<DateTime>();
        made.Reset = &Detail::ResetValue<DateTime>;
        made.InAny = Detail::InAnyFor<DateTime>();
        return made;
    }();
    return shape;
}

template <>
const ValueShape& ShapeOf<TimeSpan>() {
    static const ValueShape shape = [] {
        ValueShape made;
        made.Kind = ValueKind::TimeSpan;
        made.Type = TypeIdOf<TimeSpan>();
        made.Reset = &Detail::ResetValue<TimeSpan>;
        made.InAny = Detail::InAnyFor<TimeSpan>();
        return made;
    }();
    return shape;
}

}  // namespace Engine::Reflection
