#pragma once
// Registering classes, in each library's `RegisterTypes(TypeRegistry&)`:
//
//   void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
//       Engine::Reflection::ModuleBuilder module(registry, "Tarnwell");
//       module.Interface<ILocalData>("ILocalData", "Tarnwell.Scripts.Models");
//       module.GenericDefinition<BasePopupPresenter>("BasePopupPresenter`1", "Tarnwell.Scripts.UIModule");
//       module.Class<BasePopupPresenter<NoticeView>>("BasePopupPresenter`1", "Tarnwell.Scripts.UIModule")
//           .GenericDefinition<BasePopupPresenter>();
//       module.Class<NoticePopupPresenter>("NoticePopupPresenter", "Tarnwell.Scripts.UIModule")
//           .Base<BasePopupPresenter<NoticeView>>()
//           .Interfaces<IDisposable>()
//           .Attribute(PopupInfoAttribute{"UIPopupNotice"})
//           .Invocable("Refresh", &NoticePopupPresenter::Refresh);
//   }
//
// Entries keep the order of these calls. A base class or interface must be
// registered before the classes that name it. The class's field list (its
// TAPPEL_FIELDS), its factory through the container and its injection are
// picked up by themselves. It sits with the container (not in Reflection)
// because every entry carries the container's factory and injector for it.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Factory.hpp"
#include "engine/DI/MemoryPool.hpp"
#include "engine/Reflection/TypeRegistry.hpp"

namespace Engine::Reflection {

template <class T>
class ClassBuilder {
public:
    ClassBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(&registry), info_(&info) {}

    template <class B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base class");
        info_->Base = &Require<B>("base class");
        info_->BaseCast = &UpCast<T, B>;
        registry_->Recompute(*info_);
        return *this;
    }

    // Interfaces this class (or interface) declares; those of its base come along.
    template <class... Is>
    ClassBuilder& Interfaces() {
        (AddInterface<Is>(), ...);
        registry_->Recompute(*info_);
        return *this;
    }

    // Abstract for discovery although C++ could construct it.
    ClassBuilder& Abstract(bool abstract = true) {
        info_->IsAbstract = abstract || std::is_abstract_v<T>;
        return *this;
    }

    // The class template this class is built from.
    template <template <class...> class G>
    ClassBuilder& GenericDefinition() {
        info_->GenericDefinition = GenericDefinitionId<G>();
        return *this;
    }

    template <class A>
    ClassBuilder& Attribute(A attribute) {
        info_->Attributes.push_back(AttributeEntry::Make(std::move(attribute)));
        return *this;
    }

    // A full name other than namespace + "." + name (nested classes, generics).
    ClassBuilder& FullName(std::string fullName) {
        info_->FullName = std::move(fullName);
        return *this;
    }

    // Enters a method in the invocation table under this class's full name.
    template <class M>
    ClassBuilder& Invocable(std::string method, M function) {
        registry_->Invocations().Register(info_->FullName, std::move(method), function);
        return *this;
    }

    const TypeInfo& Info() const { return *info_; }

private:
    template <class B>
    const TypeInfo& Require(const char* what) {
        const TypeInfo* found = registry_->Find<B>();
        if (found == nullptr)
            throw InvalidOperationException(std::string("Register the ") + what + " '" +
                                            DiagnosticTypeName(TypeIdOf<B>()) + "' before '" +
                                            info_->FullName + "'.");
        return *found;
    }

    template <class I>
    void AddInterface() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "not an interface of the class");
        const TypeInfo& interface = Require<I>("interface");
        if (!interface.IsInterface)
            throw InvalidOperationException("'" + interface.FullName +
                                            "' is registered as a class, not an interface.");
        info_->Interfaces.push_back(&interface);
        info_->InterfaceCasts.push_back(&UpCast<T, I>);
    }

    TypeRegistry* registry_;
    TypeInfo* info_;
};

class ModuleBuilder {
public:
    ModuleBuilder(TypeRegistry& registry, std::string module)
        : registry_(&registry), module_(std::move(module)) {}

    template <class T>
    ClassBuilder<T> Class(std::string name, std::string ns = {}) {
        static_assert(std::is_class_v<T>, "only classes are registered");
        TypeInfo& info = Add<T>(std::move(name), std::move(ns));
        info.IsAbstract = std::is_abstract_v<T>;
        if constexpr (DI::Detail::CanConstruct<T>) {
            info.Factory = &DI::Detail::ConstructErased<T>;
            if constexpr (DI::Detail::HasPoolHooks<T>)
                info.BindPooledFactory = &DI::Detail::BindPooledFactoryErased<T>;
        }
        info.Injector = &DI::Detail::InjectErased<T>;
        return ClassBuilder<T>(*registry_, info);
    }

    template <class T>
    ClassBuilder<T> Interface(std::string name, std::string ns = {}) {
        static_assert(std::is_class_v<T>, "an interface is an abstract class");
        TypeInfo& info = Add<T>(std::move(name), std::move(ns));
        info.IsInterface = true;
        info.IsAbstract = true;
        return ClassBuilder<T>(*registry_, info);
    }

    // The entry of a class template itself (what IsSubclassOfRawGeneric and
    // GenericDefinition name).
    template <template <class...> class G>
    const TypeInfo& GenericDefinition(std::string name, std::string ns = {}) {
        TypeInfo& info = Add<GenericTag<G>>(std::move(name), std::move(ns));
        info.IsGenericDefinition = true;
        info.IsAbstract = true;
        return info;
    }

    const std::string& Module() const { return module_; }

private:
    template <class T>
    TypeInfo& Add(std::string name, std::string ns) {
        auto info = std::make_unique<TypeInfo>(TypeIdOf<T>());
        info->FullName = ns.empty() ? name : ns + "." + name;
        info->Name = std::move(name);
        info->Namespace = std::move(ns);
        info->Module = module_;
        if constexpr (!std::is_same_v<T, void>) {
            info->OwnFields = FieldAccess::Of<T>();
            info->Shape = &ShapeOf<T>();
        }
        return registry_->Add(std::move(info));
    }

    TypeRegistry* registry_;
    std::string module_;
};

}  // namespace Engine::Reflection
