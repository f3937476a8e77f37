/*
 * Keeps one state object per class, keyed by its runtime type, and moves between them on request.
 * The constructor fills the map but enters nothing, so CurrentState() is null until the first
 * successful TransitionTo, which has no state to exit.
 */
#include "template/Utils/StateMachine.hpp"

#include "engine/Core/Errors.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

StateMachine::StateMachine(std::vector<std::shared_ptr<IState>> states, Engine::DI::SignalBus& signalBus,
                           Tarnwell::Scripts::Utilities::ILogService& logService)
    : signalBus_(signalBus), logService_(logService) {
    for (auto& state : states) {
        if (!state) throw Engine::ArgumentNullException("states");
        const IState& ref = *state;
        // The key is the exact class of the object, so a state is not found under a base class.
        // ref names the object rather than the pointer, so typeid stays valid even if the pointer
        // is moved first.
        typeToState_.Add(Engine::Reflection::TypeId(typeid(ref)), std::move(state));
    }
}

std::string StateMachine::StateTypeName(Engine::Reflection::TypeId type) {
    if (const auto* info = Engine::Reflection::TypeRegistry::Default().Find(type)) return info->Name;
    return Engine::Reflection::DiagnosticTypeName(type);
}

void StateMachine::TransitionTo(Engine::Reflection::TypeId stateType) {
    const std::shared_ptr<IState>* next = typeToState_.Find(stateType);
    if (next == nullptr) {
        // Exiting first would leave an exited state current, to be exited again.
        logService_.Error("No state " + StateTypeName(stateType) + " in the state machine");
        return;
    }
    // Asking for the class that is already current is not special: that state is exited and
    // entered again.
    if (currentState_) {
        currentState_->Exit();
        const IState& ref = *currentState_;
        logService_.Log("Exit " + StateTypeName(Engine::Reflection::TypeId(typeid(ref))) + " State!!!");
    }
    // Switched between the two calls, so CurrentState() still gives the old state during Exit and
    // already gives the new one during Enter.
    currentState_ = *next;
    currentState_->Enter();
    logService_.Log("Enter " + StateTypeName(stateType) + " State!!!");
}

}  // namespace Velmora::Skerrin::Skerrin::Utils
