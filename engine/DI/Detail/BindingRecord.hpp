#pragma once
// Internal to the container: the record it keeps for one binding, and the
// slot table entries that find it. Binders fill a record; nothing outside the
// container and its binders reads one.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/DI/ContainerTypes.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Engine::DI {

namespace Detail {

using Keep = std::vector<std::shared_ptr<void>>;

struct ContractEntry {
    TypeId Id;
    std::uint32_t Slot;
    Reflection::CastPath Cast;  // from the object type to the contract
};

struct Binding {
    DiContainer* Owner = nullptr;
    std::size_t Order = 0;
    std::vector<ContractEntry> Contracts;
    TypeId ObjectType = Reflection::NoType();
    std::unique_ptr<IBindingSource> Source;
    Scope BindScope = Scope::Transient;
    bool NonLazy = false;
    std::vector<TypeId> InjectedInto;
    std::vector<std::function<void(DiContainer&, void*)>> OnInstantiated;
    int Initializable = -1;  // index of that lifecycle contract, or -1
    int Disposable = -1;
    int Tickable = -1;
    // State.
    std::shared_ptr<void> Instance;            // cached and single scopes
    std::vector<void*> ContractPointers;       // Instance seen as each contract
    std::vector<std::shared_ptr<void>> Roots;  // transient objects made when the container started
    bool Constructing = false;

    const ContractEntry* FindContract(TypeId id) const {
        for (const auto& contract : Contracts)
            if (contract.Id == id) return &contract;
        return nullptr;
    }
};

struct SlotEntry {
    Binding* Target;
    std::uint32_t Contract;
};

template <class From, class To>
Reflection::CastPath StaticPath() {
    if constexpr (std::is_same_v<From, To>)
        return {};
    else
        return Reflection::CastPath{{&Reflection::UpCast<From, To>}};
}

}  // namespace Detail

}  // namespace Engine::DI
