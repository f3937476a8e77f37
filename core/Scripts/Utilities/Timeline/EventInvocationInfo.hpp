#pragma once
// A resolved call of an event clip: the component to call and the method of
// the engine's invocation table (Engine::Reflection::InvocationRegistry) to
// call on it. Only methods that code registered in that table can be called:
//
//     module.Class<Counter>("Counter", "Game.UI").Invocable("Refresh", &Counter::Refresh);
//     // an event clip with HandlerKey "Game.UI.Counter.Refresh" now calls it
//
// Arguments come as text and are converted to the method's parameter kind
// (text, float, int, bool, or an enum from its integer); text that does not
// parse gives 0, 0.0 or false.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Reflection/InvocationRegistry.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Text/NumberParse.hpp"

namespace Tarnwell::Scripts::Utilities {

class EventInvocationInfo {
public:
    // The parameter kinds an event argument converts to, in order.
    static constexpr std::array<Engine::Reflection::ArgumentKind, 4> SupportedTypes{
        Engine::Reflection::ArgumentKind::Text, Engine::Reflection::ArgumentKind::Float,
        Engine::Reflection::ArgumentKind::Int, Engine::Reflection::ArgumentKind::Bool};

    // methodInfo may be null (the component has no such registered method).
    EventInvocationInfo(std::string key, Engine::Component* targetBehaviour,
                        const Engine::Reflection::InvocationEntry* methodInfo);

    Engine::Component* TargetBehaviour() const { return targetBehaviour_.Get(); }
    const Engine::Reflection::InvocationEntry* MethodInfo() const { return methodInfo_; }
    const std::string& Key() const { return key_; }

    // Calls without argument when isSingleArg is false, else with value
    // converted to the method's parameter kind.
    void Invoke(bool isSingleArg, const std::string& value) const;
    void Invoke(const Engine::Reflection::InvocationArgument& value) const;
    void InvokEnum(std::int32_t value) const;
    void InvokeNoArgs() const;

    // text -> input; float, int, bool -> the parsed value or 0, 0.0, false.
    template <class T>
    static T ConvertToType(std::string_view input) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(input);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Engine::Numbers::TryParseBool(input).value_or(false);
        } else if constexpr (std::is_same_v<T, float>) {
            return Engine::Numbers::TryParseFloat(input).value_or(0.0f);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return Engine::Numbers::TryParseInt32(input).value_or(0);
        } else {
            return T{};
        }
    }
    static bool IsValidAsType(std::string_view input, Engine::Reflection::ArgumentKind type);

private:
    // The component's part the registered method is called on (null when gone).
    void* Target() const;

    std::string key_;
    Engine::Ref<Engine::Component> targetBehaviour_;
    const Engine::Reflection::InvocationEntry* methodInfo_;
};

}  // namespace Tarnwell::Scripts::Utilities
