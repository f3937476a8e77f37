/*
 * Turns an event's text argument into a typed call on a component. The method's parameter kind
 * picks the conversion, and every call then goes through Target, which works out the address anew
 * each time. When the method is null, the component is gone or its type is not in the registry,
 * nothing is called.
 */
#include "core/Scripts/Utilities/Timeline/EventInvocationInfo.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Tarnwell::Scripts::Utilities {

using Engine::Reflection::ArgumentKind;

EventInvocationInfo::EventInvocationInfo(std::string key, Engine::Component* targetBehaviour,
                                         const Engine::Reflection::InvocationEntry* methodInfo)
    : key_(std::move(key)), targetBehaviour_(targetBehaviour), methodInfo_(methodInfo) {}

void* EventInvocationInfo::Target() const {
    Engine::Component* component = targetBehaviour_.Get();
    if (component == nullptr || methodInfo_ == nullptr) return nullptr;
    // A registered method needs a pointer to its own class, which under multiple inheritance can
    // differ from the Component pointer. The address therefore goes to the whole object first, and
    // CastTo then moves it to the part of that class.
    auto* whole = const_cast<void*>(Engine::Reflection::MostDerivedAddress(component));
    const auto& registry = Engine::Reflection::TypeRegistry::Default();
    const Engine::Reflection::TypeInfo* type = registry.TypeOf(*component);
    if (type == nullptr) return nullptr;
    return type->CastTo(whole, methodInfo_->Class);
}

void EventInvocationInfo::Invoke(bool isSingleArg, const std::string& value) const {
    if (methodInfo_ == nullptr) return;
    if (!isSingleArg) {
        InvokeNoArgs();
        return;
    }
    // For an Int parameter "12" calls the method with 12, and "abc" still calls it, with 0.
    switch (methodInfo_->Argument) {
        case ArgumentKind::Enum:
            InvokEnum(ConvertToType<std::int32_t>(value));
            return;
        case ArgumentKind::Text:
            Invoke(Engine::Reflection::InvocationArgument(value));
            return;
        case ArgumentKind::Int:
            Invoke(Engine::Reflection::InvocationArgument(ConvertToType<std::int32_t>(value)));
            return;
        case ArgumentKind::Float:
            Invoke(Engine::Reflection::InvocationArgument(ConvertToType<float>(value)));
            return;
        case ArgumentKind::Bool:
            Invoke(Engine::Reflection::InvocationArgument(ConvertToType<bool>(value)));
            return;
        case ArgumentKind::None:
            // A method without a parameter is not called when an argument was given; only the
            // message below is logged.
            break;
    }
    Engine::Console::Log("Could not parse argument value " + value + " for method " + methodInfo_->Method +
                         ". Ignoring");
}

void EventInvocationInfo::Invoke(const Engine::Reflection::InvocationArgument& value) const {
    if (void* target = Target()) methodInfo_->Call(target, value);
}

void EventInvocationInfo::InvokEnum(std::int32_t value) const {
    if (void* target = Target()) methodInfo_->Call(target, Engine::Reflection::InvocationArgument(value));
}

void EventInvocationInfo::InvokeNoArgs() const {
    if (void* target = Target()) methodInfo_->Call(target, {});
}

// Tells whether text really parses, which ConvertToType cannot show, since its 0 may also stand
// for bad text. Text accepts any input, even empty; Enum and None give false.
bool EventInvocationInfo::IsValidAsType(std::string_view input, ArgumentKind type) {
    switch (type) {
        case ArgumentKind::Text:
            return true;
        case ArgumentKind::Float:
            return Engine::Numbers::TryParseFloat(input).has_value();
        case ArgumentKind::Int:
            return Engine::Numbers::TryParseInt32(input).has_value();
        case ArgumentKind::Bool:
            return Engine::Numbers::TryParseBool(input).has_value();
        default:
            return false;
    }
}

}  // namespace Tarnwell::Scripts::Utilities
