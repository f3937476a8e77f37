#pragma once
// A base for small state machines: each state is known by its class; a
// transition exits the current state and enters the one of the asked class.
//
//     class Menu : public StateMachine { using StateMachine::StateMachine; };
//     Menu menu({std::make_shared<IdleState>(), std::make_shared<PlayState>()}, bus, log);
//     menu.TransitionTo<PlayState>();
//
// State names in the log lines come from the class registry (the compiler's
// name for an unregistered class).
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual std::shared_ptr<IState> CurrentState() const = 0;
    virtual void TransitionTo(Engine::Reflection::TypeId stateType) = 0;
};

// Abstract: a game derives its own machine.
class StateMachine : public IStateMachine {
public:
    std::shared_ptr<IState> CurrentState() const override { return currentState_; }
    // Exits the current state ("Exit {name} State!!!") and enters the state of
    // stateType ("Enter {name} State!!!"). A class with no state is refused
    // with a logged error before anything changes: the current state stays
    // entered and current.
    void TransitionTo(Engine::Reflection::TypeId stateType) override;
    template <class S>
    void TransitionTo() {
        TransitionTo(Engine::Reflection::TypeIdOf<S>());
    }

    static std::string StateTypeName(Engine::Reflection::TypeId type);

protected:
    // Two states of one class raise the duplicate-key error; a null state the
    // argument-null error.
    StateMachine(std::vector<std::shared_ptr<IState>> states, Engine::DI::SignalBus& signalBus,
                 Tarnwell::Scripts::Utilities::ILogService& logService);

    Engine::DI::SignalBus& signalBus_;
    Tarnwell::Scripts::Utilities::ILogService& logService_;
    Engine::OrderedMap<Engine::Reflection::TypeId, std::shared_ptr<IState>> typeToState_;

private:
    std::shared_ptr<IState> currentState_;
};

}  // namespace Velmora::Skerrin::Skerrin::Utils
