#pragma once
// The small types the container, its binders and binding sources share:
// scopes and states, what a binding looks like from outside, who is asking,
// and the interface of a binding source.
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Reflection/TypeId.hpp"

namespace Engine::DI {

using Reflection::TypeId;
using Reflection::TypeIdOf;

class DiContainer;

// How a memory pool grows and how many idle objects it keeps.
struct MemoryPoolSettings {
    enum class Expansion { OneAtATime, Double, Fixed };
    int InitialSize = 0;
    int MaxSize = INT_MAX;                           // idle objects beyond this are dropped on despawn
    Expansion ExpandMethod = Expansion::OneAtATime;  // Fixed: spawning from an empty pool is an error
};

enum class Scope { Transient, Cached, Single };
enum class ContainerState { Installing, Starting, Running, Ending, Ended };

// One binding of a container as it stands, for diagnostics and tests.
struct BindingSummary {
    std::vector<TypeId> Contracts;  // as the binding lists them
    TypeId ObjectType = Reflection::NoType();
    Scope BindScope = Scope::Transient;
    bool NonLazy = false;
    bool HasInstance = false;  // the cached or single object has been made
};

// Who asks: the class being built, or nobody (a call from outside).
struct InjectContext {
    TypeId Consumer = Reflection::NoType();
    bool HasConsumer() const { return Consumer != Reflection::NoType(); }
};

// Receives a new object as soon as it is constructed, before its field and
// method injection, so that those may meet it again (cycles through fields).
class ICreationSink {
public:
    virtual void Constructed(const std::shared_ptr<void>& object) = 0;

protected:
    ~ICreationSink() = default;
};

// Where a binding's objects come from. The container has sources for new
// objects, instances, methods and getters; scene-bound sources (a component on
// a new scene object, a copy of a prefab) plug in through `FromSource`.
class IBindingSource {
public:
    virtual ~IBindingSource() = default;
    // The class of the objects made; the result of Create points at one.
    virtual TypeId ObjectType() const = 0;
    virtual std::shared_ptr<void> Create(DiContainer& container, const InjectContext& context,
                                         ICreationSink& sink) = 0;
};

// The deleter of objects a source hands out without owning them (scene
// components belong to their game objects): the container never frees them,
// and skips their tear-down and tick calls once IsAlive answers false.
struct ExternallyOwned {
    std::function<bool()> IsAlive;
    void operator()(void*) const noexcept {}
};

}  // namespace Engine::DI
