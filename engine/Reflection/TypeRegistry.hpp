#pragma once
// The class registry: every class the program discovers, names, builds by type
// id or reads the fields of. Classes are registered explicitly, library by
// library, through one `RegisterTypes(TypeRegistry&)` per library called in layer
// order (engine, core, services, template, game); within a library in
// definition order. Every query answers in that registry order.
//
// Registration (see Registration.hpp):
//   Engine::Reflection::ModuleBuilder module(registry, "Tarnwell");
//   module.Interface<ILogService>("ILogService", "Tarnwell.Scripts.Utilities");
//   module.Class<LogService>("LogService", "Tarnwell.Scripts.Utilities").Interfaces<ILogService>();
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Reflection/Attributes.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "engine/Reflection/InvocationRegistry.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Engine::DI {
class DiContainer;
}

namespace Engine::Reflection {

using CastFn = void* (*)(void*);

// The pointer adjustment from a class to one of its bases.
template <class From, class To>
void* UpCast(void* object) {
    return static_cast<void*>(static_cast<To*>(static_cast<From*>(object)));
}

// A chain of pointer adjustments from a class to one of its bases or interfaces.
struct CastPath {
    std::vector<CastFn> Steps;
    void* Apply(void* object) const {
        for (CastFn step : Steps) object = step(object);
        return object;
    }
};

struct AncestorCast {
    TypeId Type;
    CastPath Path;
};

class TypeInfo {
public:
    using FactoryFn = std::shared_ptr<void> (*)(DI::DiContainer&);
    using InjectFn = void (*)(DI::DiContainer&, void*);
    using BindFn = void (*)(DI::DiContainer&);

    explicit TypeInfo(TypeId id) : Id(id) {}

    TypeId Id;
    std::string Name;       // simple name, generic classes with their arity mark ("Name`1")
    std::string Namespace;  // may be empty
    std::string FullName;   // Namespace + "." + Name unless given
    std::string Module;     // the library's module name
    bool IsAbstract = false;
    bool IsInterface = false;
    bool IsGenericDefinition = false;  // the entry of a class template itself
    const TypeInfo* Base = nullptr;
    std::vector<const TypeInfo*> Interfaces;     // declared on this class
    std::vector<const TypeInfo*> AllInterfaces;  // every interface it implements: own first, then its base's
    std::optional<TypeId> GenericDefinition;     // the template this class is built from
    std::vector<AttributeEntry> Attributes;      // declared on this class
    const FieldList* OwnFields = nullptr;        // the members this class declares itself
    // Its value shape (ValueShape.hpp): for classes with a field list, the
    // record shape with default construction and serialisation hooks.
    const ValueShape* Shape = nullptr;
    std::size_t Order = 0;                       // position in the registry
    // Builds an object of this class through a container (constructor
    // injection, then field and method injection); null for abstract classes
    // and classes the container cannot build. Points at the whole object.
    FactoryFn Factory = nullptr;
    // Field and method injection into an existing object of this class.
    InjectFn Injector = nullptr;
    // Binds `IFactory<ThisClass>` served by a poolable memory pool; only for
    // classes with pool hooks.
    BindFn BindPooledFactory = nullptr;
    // Every base class and interface, with the pointer adjustment to it.
    std::vector<AncestorCast> Ancestors;
    // The direct adjustments to Base and to each of Interfaces.
    CastFn BaseCast = nullptr;
    std::vector<CastFn> InterfaceCasts;

    // Can be instantiated: neither abstract, nor an interface, nor a template.
    bool IsConcrete() const { return !IsAbstract && !IsInterface && !IsGenericDefinition; }
    // The adjustment from this class to `target` (empty for the class itself);
    // null when an object of this class is no `target`.
    const CastPath* PathTo(TypeId target) const;
    bool CanStandFor(TypeId target) const { return target == Id || PathTo(target) != nullptr; }
    void* CastTo(void* object, TypeId target) const;
};

// A member as seen from a class: its own or inherited, with the adjustment to
// the declaring class.
class MemberRef {
public:
    MemberRef(const MemberInfo* info, const CastPath* toDeclaring) : info_(info), toDeclaring_(toDeclaring) {}

    const MemberInfo& Info() const { return *info_; }
    const MemberInfo* operator->() const { return info_; }
    // The declaring-class part of an object of the class the list was made for.
    void* Declaring(void* object) const { return toDeclaring_ ? toDeclaring_->Apply(object) : object; }
    const void* Declaring(const void* object) const { return Declaring(const_cast<void*>(object)); }

    void* Address(void* object) const { return info_->Address(Declaring(object)); }
    // Declared by the class the list was made for itself (no cast to a base
    // class part): a field is then at the same offset in every such object.
    bool OnObjectItself() const { return toDeclaring_ == nullptr || toDeclaring_->Steps.empty(); }
    std::any Get(const void* object) const { return info_->Get(Declaring(object)); }
    void Set(void* object, const std::any& value) const { info_->Set(Declaring(object), value); }

private:
    const MemberInfo* info_;
    const CastPath* toDeclaring_;
};

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The process-wide registry the application fills at start.
    static TypeRegistry& Default();

    // Lookups.
    const TypeInfo* Find(TypeId type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(TypeIdOf<T>());
    }
    // The entry, or the invalid-operation error naming the unregistered type.
    const TypeInfo& Get(TypeId type) const;
    // The first class with that full name (and module, when given).
    const TypeInfo* FindByFullName(std::string_view fullName, std::string_view module = {}) const;
    // A class named as stored texts name one, "Namespace.Class, Module" (or
    // without the module); a module that does not know it falls back to any
    // module. Null for an empty text or an unknown class.
    const TypeInfo* FindByQualifiedName(std::string_view text) const;
    // The entry of the run-time class of an object.
    template <class T>
    const TypeInfo* TypeOf(const T& object) const {
        return Find(DynamicTypeOf(object));
    }
    const std::vector<const TypeInfo*>& Types() const { return order_; }

    // Discovery: every concrete class that can stand for `base` (the class
    // itself when concrete, its subclasses, implementers of an interface; never
    // an interface), in registry order; with `sameModule` only those of the
    // module that registered `base`.
    std::vector<const TypeInfo*> DerivedTypes(TypeId base, bool sameModule = false) const;
    template <class T>
    std::vector<const TypeInfo*> DerivedTypes(bool sameModule = false) const {
        return DerivedTypes(TypeIdOf<T>(), sameModule);
    }

    // "target can hold source": the same class, or one of its bases or interfaces.
    bool IsAssignableFrom(TypeId target, TypeId source) const;
    // True when `type` or one of its base classes is `baseType` or is built from
    // the class template `baseType` (GenericDefinitionId<T>()); interfaces are
    // not considered.
    bool IsSubclassOfRawGeneric(TypeId type, TypeId baseType) const;

    // Attribute lookup: the class's own attributes, then inheritable ones on its
    // base classes (hidden by one of the same kind nearer the class); a lookup
    // for A also finds attributes declared as a kind of A. Null when none, the
    // invalid-operation (ambiguous match) error when two match.
    const void* FindAttribute(TypeId type, TypeId attribute) const;
    template <class A>
    const A* GetAttribute(TypeId type) const {
        return static_cast<const A*>(FindAttribute(type, TypeIdOf<A>()));
    }
    template <class A, class T>
    const A* GetAttributeOf(const T& object) const {
        return GetAttribute<A>(DynamicTypeOf(object));
    }

    // Adjusts a pointer to an object of class `from` to its `to` part; null
    // when it is no `to`.
    void* Cast(void* object, TypeId from, TypeId to) const;
    std::shared_ptr<void> Cast(const std::shared_ptr<void>& object, TypeId from, TypeId to) const;

    // Builds a registered class through its factory (see TypeInfo::Factory).
    std::shared_ptr<void> Instantiate(TypeId type, DI::DiContainer& container) const;

    // Members of a class in the order rows and analytics use: fields before
    // properties, and within each the class's own before inherited ones.
    std::vector<MemberRef> Members(TypeId type) const;
    // Members with storage (fields, and data members counted as properties),
    // own first, then inherited: what a field copy reads.
    std::vector<MemberRef> DataMembers(TypeId type) const;

    // How CopyTo treats observable values (ReactiveProperty members, by
    // value or behind a shared pointer).
    enum class ObservableCopy {
        // Shared pointers are copied like any other: `to` then shares the
        // source's observable objects.
        Share,
        // `to` keeps its own observable objects and takes the source's values
        // into them, so whoever subscribed to them hears the change. A member
        // whose observable is absent on either side is shared as above.
        KeepTargets,
    };

    // Copies every data member of `from` into the first data member of `to`
    // with the same name whose type can hold it (same type; or a shared
    // pointer to a class that can hold the source's). Shallow: shared objects
    // stay shared. Unmatched members of `to` keep their values.
    void CopyTo(const void* from, TypeId fromType, void* to, TypeId toType,
                ObservableCopy observables = ObservableCopy::Share) const;
    template <class F, class T>
    void CopyTo(const F& from, T& to, ObservableCopy observables = ObservableCopy::Share) const {
        CopyTo(MostDerivedAddress(&from), DynamicTypeOf(from), const_cast<void*>(MostDerivedAddress(&to)),
               DynamicTypeOf(to), observables);
    }

    InvocationRegistry& Invocations() { return invocations_; }
    const InvocationRegistry& Invocations() const { return invocations_; }

    // Registration: adds an entry at the end (ModuleBuilder calls this).
    TypeInfo& Add(std::unique_ptr<TypeInfo> type);
    // Re-derives AllInterfaces and Ancestors after a base or interface was set.
    void Recompute(TypeInfo& type);

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<const TypeInfo*> order_;
    std::unordered_map<TypeId, TypeInfo*> byId_;
    InvocationRegistry invocations_;
};

}  // namespace Engine::Reflection
