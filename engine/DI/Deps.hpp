#pragma once
// How a class tells the container what it needs. A class header includes only
// this file; the container itself is in DiContainer.hpp.
//
//   class ScoreService : public IScoreService {
//   public:
//       // Constructor dependencies, in the constructor's parameter order:
//       //   X&  required (the container owns it);  X*  optional (null when unbound);
//       //   std::shared_ptr<X>  required, shared;  std::vector<X*> or
//       //   std::vector<std::shared_ptr<X>>  every binding of X, in binding order.
//       using Inject = Engine::DI::Deps<ILogService&, IAudioService*, std::vector<IScoreRule*>>;
//       ScoreService(ILogService& log, IAudioService* audio, std::vector<IScoreRule*> rules);
//
//       // After construction, once each and in this order: fields, then methods.
//       // Fields are required unless wrapped in Optional; method parameters
//       // follow the constructor's rules.
//       static auto InjectFields() {
//           return Engine::DI::Fields(&ScoreService::signalBus_, Engine::DI::Optional(&ScoreService::ads_));
//       }
//       static auto InjectMethods() { return Engine::DI::Methods(&ScoreService::Init); }
//       void Init(IGameAssets& assets);
//   private:
//       Engine::DI::SignalBus* signalBus_ = nullptr;
//       IAdsService* ads_ = nullptr;
//   };
//
// A derived class that adds fields or methods lists its base's first:
// `Fields(Base::InjectFields(), &Derived::more_)`. The declarations may be
// private when the class befriends `Engine::DI::InjectAccess`. The container
// itself is injectable as `DiContainer&` or `DiContainer*`.
#include <tuple>
#include <type_traits>

namespace Engine::DI {

template <class... Dependencies>
struct Deps {};

template <class Member>
struct OptionalMember {
    Member Value;
};

// A field that stays null when its contract is not bound.
template <class Member>
constexpr OptionalMember<Member> Optional(Member member) {
    return {member};
}

namespace Detail {
template <class T>
struct IsTuple : std::false_type {};
template <class... Ts>
struct IsTuple<std::tuple<Ts...>> : std::true_type {};

template <class A>
constexpr auto AsTuple(A item) {
    if constexpr (IsTuple<A>::value)
        return item;
    else
        return std::tuple<A>(item);
}
}  // namespace Detail

template <class... Members>
constexpr auto Fields(Members... members) {
    return std::tuple_cat(Detail::AsTuple(members)...);
}

template <class... Functions>
constexpr auto Methods(Functions... methods) {
    return std::tuple_cat(Detail::AsTuple(methods)...);
}

// Reads a class's injection declarations (befriend it to keep them private).
struct InjectAccess {
    template <class T>
    struct DepsOf {
        using type = Deps<>;
    };
    template <class T>
    requires requires { typename T::Inject; }
    struct DepsOf<T> {
        using type = typename T::Inject;
    };

    template <class T>
    static constexpr bool HasFields = requires {
        T::InjectFields();
    };
    template <class T>
    static constexpr bool HasMethods = requires {
        T::InjectMethods();
    };

    template <class T>
    static auto FieldsOf() {
        return T::InjectFields();
    }
    template <class T>
    static auto MethodsOf() {
        return T::InjectMethods();
    }
};

}  // namespace Engine::DI
