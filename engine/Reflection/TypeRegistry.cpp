/*
 * Stores the registered classes and answers lookups by id or name, casts, attribute and member
 * queries, and copies between objects. Add puts a class into an id map for lookups and an order
 * list for scans. Recompute flattens its interfaces and bases into Ancestors, each with the chain
 * of pointer adjustments leading there, which casts and member access then follow. It copies what
 * the bases and interfaces have computed, so those must be recomputed before the classes built on
 * them.
 */
#include "engine/Reflection/TypeRegistry.hpp"

#include <algorithm>

#include "engine/Core/Ascii.hpp"

namespace Engine::Reflection {

// The class's own id gives an empty path, static so that its address outlives the call. Other
// results point into Ancestors and die when Recompute clears that list.
const CastPath* TypeInfo::PathTo(TypeId target) const {
    static const CastPath identity;
    if (target == Id) return &identity;
    for (const auto& ancestor : Ancestors)
        if (ancestor.Type == target) return &ancestor.Path;
    return nullptr;
}

void* TypeInfo::CastTo(void* object, TypeId target) const {
    const CastPath* path = PathTo(target);
    return path ? path->Apply(object) : nullptr;
}

// An entry matches through its views, so a subtype that names the asked type as its AttributeBase
// counts too. An attribute and such a subtype on one member throw when the base kind is asked for,
// but not when the subtype is.
const void* FindSingleAttribute(const std::vector<AttributeEntry>& attributes, TypeId type) {
    const void* found = nullptr;
    for (const auto& attribute : attributes) {
        const void* view = attribute.As(type);
        if (view == nullptr) continue;
        if (found != nullptr)
            throw InvalidOperationException("Multiple custom attributes of the same type '" +
                                            DiagnosticTypeName(type) + "' found.");
        found = view;
    }
    return found;
}

TypeRegistry& TypeRegistry::Default() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(TypeId type) const {
    auto found = byId_.find(type);
    return found == byId_.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(TypeId type) const {
    const TypeInfo* info = Find(type);
    if (info == nullptr)
        throw InvalidOperationException("The class '" + DiagnosticTypeName(type) +
                                        "' is not in the class registry.");
    return *info;
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName, std::string_view module) const {
    for (const TypeInfo* type : order_)
        if (type->FullName == fullName && (module.empty() || type->Module == module)) return type;
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByQualifiedName(std::string_view text) const {
    // "Game.Door, Main" splits into the name "Game.Door" and the module "Main"; without a comma
    // the whole text is the name. If the module matches nothing, the last line retries with the
    // name alone.
    const std::size_t comma = text.find(',');
    const std::string_view name = Ascii::Trim(text.substr(0, comma));
    const std::string_view module =
        comma == std::string_view::npos ? std::string_view{} : Ascii::Trim(text.substr(comma + 1));
    if (name.empty()) return nullptr;
    if (const TypeInfo* found = FindByFullName(name, module)) return found;
    return module.empty() ? nullptr : FindByFullName(name);
}

std::vector<const TypeInfo*> TypeRegistry::DerivedTypes(TypeId base, bool sameModule) const {
    std::vector<const TypeInfo*> found;
    const TypeInfo* baseInfo = Find(base);
    // An unregistered base has no module to compare with, and the loop dereferences baseInfo, so
    // this has to return first.
    if (sameModule && baseInfo == nullptr) return found;
    for (const TypeInfo* type : order_) {
        if (!type->IsConcrete() || !type->CanStandFor(base)) continue;
        if (sameModule && type->Module != baseInfo->Module) continue;
        found.push_back(type);
    }
    return found;
}

bool TypeRegistry::IsAssignableFrom(TypeId target, TypeId source) const {
    if (target == source) return true;
    const TypeInfo* info = Find(source);
    return info != nullptr && info->CanStandFor(target);
}

// Follows the Base links alone, so interfaces do not count. A type outside the registry matches
// just itself.
bool TypeRegistry::IsSubclassOfRawGeneric(TypeId type, TypeId baseType) const {
    const TypeInfo* info = Find(type);
    if (info == nullptr) return type == baseType;
    for (; info != nullptr; info = info->Base)
        if (info->Id == baseType || info->GenericDefinition == baseType) return true;
    return false;
}

const void* TypeRegistry::FindAttribute(TypeId type, TypeId attribute) const {
    const TypeInfo& info = Get(type);
    // The class's own entries count whether inherited or not. A base's entry joins if it is
    // inheritable and no match so far has its exact type, so a subclass can replace it; two
    // different types that both view as the asked kind throw.
    std::vector<const AttributeEntry*> matches;
    for (const auto& entry : info.Attributes)
        if (entry.As(attribute) != nullptr) matches.push_back(&entry);
    for (const TypeInfo* base = info.Base; base != nullptr; base = base->Base) {
        for (const auto& entry : base->Attributes) {
            if (!entry.Inherited() || entry.As(attribute) == nullptr) continue;
            // One of the same kind nearer the class hides it.
            const bool hidden = std::any_of(matches.begin(), matches.end(), [&](const AttributeEntry* m) {
                return m->Type() == entry.Type();
            });
            if (!hidden) matches.push_back(&entry);
        }
    }
    if (matches.empty()) return nullptr;
    if (matches.size() > 1)
        throw InvalidOperationException("Multiple custom attributes of the same type '" +
                                        DiagnosticTypeName(attribute) + "' found.");
    return matches.front()->As(attribute);
}

void* TypeRegistry::Cast(void* object, TypeId from, TypeId to) const {
    if (object == nullptr) return nullptr;
    if (from == to) return object;
    const TypeInfo* info = Find(from);
    return info ? info->CastTo(object, to) : nullptr;
}

std::shared_ptr<void> TypeRegistry::Cast(const std::shared_ptr<void>& object, TypeId from, TypeId to) const {
    // The result shares ownership with the object but carries the adjusted address, so a pointer
    // to a base keeps the whole object alive.
    void* cast = Cast(object.get(), from, to);
    return cast ? std::shared_ptr<void>(object, cast) : nullptr;
}

std::shared_ptr<void> TypeRegistry::Instantiate(TypeId type, DI::DiContainer& container) const {
    const TypeInfo& info = Get(type);
    if (!info.IsConcrete() || info.Factory == nullptr)
        throw InvalidOperationException("The class '" + info.FullName + "' cannot be instantiated.");
    return info.Factory(container);
}

namespace {

// The class itself, then its bases, each with the adjustment from the class.
std::vector<std::pair<const TypeInfo*, const CastPath*>> Chain(const TypeInfo& type) {
    // Each path starts at the asked class, not at the previous link, because members are reached
    // from the address of the whole derived object.
    std::vector<std::pair<const TypeInfo*, const CastPath*>> chain;
    for (const TypeInfo* info = &type; info != nullptr; info = info->Base)
        chain.emplace_back(info, type.PathTo(info->Id));
    return chain;
}

void AddMembers(std::vector<MemberRef>& out,
                const std::vector<std::pair<const TypeInfo*, const CastPath*>>& chain, bool properties,
                bool storageOnly) {
    for (const auto& [info, path] : chain) {
        if (info->OwnFields == nullptr) continue;
        for (const auto& member : info->OwnFields->Members()) {
            const bool isProperty = member->Kind() == MemberKind::Property;
            // With storageOnly the properties argument is ignored: data members flagged AsProperty
            // are taken too, accessor properties are not.
            if (storageOnly) {
                if (!member->HasStorage()) continue;
            } else if (isProperty != properties) {
                continue;
            }
            out.emplace_back(member.get(), path);
        }
    }
}

}  // namespace

std::vector<MemberRef> TypeRegistry::Members(TypeId type) const {
    const auto chain = Chain(Get(type));
    // Two passes: for D derived from B the order is D's fields, B's fields, D's properties, B's
    // properties.
    std::vector<MemberRef> members;
    AddMembers(members, chain, false, false);
    AddMembers(members, chain, true, false);
    return members;
}

std::vector<MemberRef> TypeRegistry::DataMembers(TypeId type) const {
    const auto chain = Chain(Get(type));
    std::vector<MemberRef> members;
    AddMembers(members, chain, false, true);
    return members;
}

namespace {

// The observable a member holds (by value or behind a shared pointer) and its
// shape; null when the member holds none or it is absent.
void* ObservableIn(const MemberRef& member, void* object, const ValueShape*& shape) {
    const ValueShape& own = member->Shape();
    void* address = member.Address(object);
    if (address == nullptr) return nullptr;
    if (own.Is(ValueKind::Observable)) {
        shape = &own;
        return address;
    }
    if (own.Is(ValueKind::Shared) && own.Element != nullptr && own.Element().Is(ValueKind::Observable)) {
        shape = &own.Element();
        return own.Pointee(address);
    }
    return nullptr;
}

// Copies the value of the source's observable into the target's own one;
// false when there is nothing to copy that way.
bool AssignObservable(const MemberRef& source, const void* from, const MemberRef& target, void* to) {
    const ValueShape* sourceShape = nullptr;
    const ValueShape* targetShape = nullptr;
    const void* sourceValue = ObservableIn(source, const_cast<void*>(from), sourceShape);
    void* targetValue = ObservableIn(target, to, targetShape);
    if (sourceValue == nullptr || targetValue == nullptr || sourceShape->Type != targetShape->Type ||
        targetShape->AssignObserved == nullptr)
        return false;
    // Both objects may share one observable, which then needs no assignment; true still tells
    // CopyTo that this member is done.
    if (sourceValue != targetValue) targetShape->AssignObserved(targetValue, sourceValue);
    return true;
}

}  // namespace

// Members pair by name and are copied if their types are equal or both are shared pointers with
// compatible pointees. Otherwise the target keeps its value: an int Level leaves a float Level
// untouched, and the search goes on through the remaining targets.
void TypeRegistry::CopyTo(const void* from, TypeId fromType, void* to, TypeId toType,
                          ObservableCopy observables) const {
    if (from == nullptr || to == nullptr) throw ArgumentNullException();
    const auto sources = DataMembers(fromType);
    const auto targets = DataMembers(toType);
    for (const auto& source : sources) {
        for (const auto& target : targets) {
            if (target->Name() != source->Name()) continue;
            if (target->Type() == source->Type()) {
                // KeepTargets writes into the observable the target already has, so other holders
                // of it see the new value. If either side has none, the plain copy below runs, and
                // a copied shared pointer leaves both objects with the same observable.
                if (observables == ObservableCopy::KeepTargets && AssignObservable(source, from, target, to))
                    break;
                target.Set(to, source.Get(from));
                break;
            }
            // A shared pointer to a class that can hold the source's pointee.
            if (source->HoldsShared() && target->HoldsShared() &&
                IsAssignableFrom(*target->PointeeType(), *source->PointeeType())) {
                // SetShared casts statically from void, so the address must already be that of the
                // target's pointee type; Cast adjusts it. A null source clears the target.
                auto value = source->GetShared(source.Declaring(from));
                target->SetShared(
                    target.Declaring(to),
                    value ? Cast(value, *source->PointeeType(), *target->PointeeType()) : nullptr);
                break;
            }
        }
    }
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    if (byId_.count(type->Id) != 0)
        throw InvalidOperationException("The class '" + type->FullName + "' is already registered.");
    // Order is the index the class is about to take in order_, 0 for the first. The TypeInfo lives
    // on the heap, so the returned reference survives later additions.
    type->Order = order_.size();
    TypeInfo* added = type.get();
    byId_.emplace(type->Id, added);
    order_.push_back(added);
    types_.push_back(std::move(type));
    return *added;
}

void TypeRegistry::Recompute(TypeInfo& type) {
    type.AllInterfaces.clear();
    type.Ancestors.clear();
    auto addInterface = [&](const TypeInfo* interface) {
        if (std::find(type.AllInterfaces.begin(), type.AllInterfaces.end(), interface) ==
            type.AllInterfaces.end())
            type.AllInterfaces.push_back(interface);
    };
    // The first path found to an ancestor stays, so one reached by two routes has a single entry.
    auto addAncestor = [&](TypeId id, CastPath path) {
        for (const auto& existing : type.Ancestors)
            if (existing.Type == id) return;
        type.Ancestors.push_back({id, std::move(path)});
    };
    // Puts the cast to step before each path that step has. If C derives from B and B from A, C
    // gets {C to B} and {C to B, B to A}.
    auto addFrom = [&](const TypeInfo& step, CastFn cast) {
        addAncestor(step.Id, CastPath{{cast}});
        for (const auto& further : step.Ancestors) {
            CastPath path{{cast}};
            path.Steps.insert(path.Steps.end(), further.Path.Steps.begin(), further.Path.Steps.end());
            addAncestor(further.Type, std::move(path));
        }
    };
    // Interfaces and InterfaceCasts pair up by index. They go before the base, so an interface
    // reachable both ways takes the path that avoids the base.
    for (std::size_t i = 0; i < type.Interfaces.size(); ++i) {
        const TypeInfo* interface = type.Interfaces[i];
        addInterface(interface);
        for (const TypeInfo* inherited : interface->AllInterfaces) addInterface(inherited);
        addFrom(*interface, type.InterfaceCasts[i]);
    }
    if (type.Base != nullptr) {
        for (const TypeInfo* inherited : type.Base->AllInterfaces) addInterface(inherited);
        addFrom(*type.Base, type.BaseCast);
    }
}

}  // namespace Engine::Reflection
