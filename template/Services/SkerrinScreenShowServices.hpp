#pragma once
// Hooks that run game code whenever a given screen opens. A hook names the
// presenter class it is for; each time a screen of exactly that class (told
// by simple class name, so not a subclass) is shown, its OnProcessScreenShow
// runs. Hooks are every concrete subclass of SkerrinBaseScreenShow, bound by
// discovery and handed to the service in binding order.
//
//     class HomeShownHook : public SkerrinBaseScreenShow {
//     public:
//         using SkerrinBaseScreenShow::SkerrinBaseScreenShow;
//         Engine::Reflection::TypeId ScreenPresenter() const override { return typeid(HomePresenter); }
//         void OnProcessScreenShow() override { ... }
//     };
#include <vector>

#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Reflection/TypeId.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class ISkerrinScreenShow {
public:
    virtual ~ISkerrinScreenShow() = default;
    // The presenter class the hook is for.
    virtual Engine::Reflection::TypeId ScreenPresenter() const = 0;
    virtual void OnProcessScreenShow() = 0;
};

class SkerrinBaseScreenShow : public ISkerrinScreenShow {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&>;
    explicit SkerrinBaseScreenShow(Tarnwell::Scripts::Utilities::ILogService& logger) : logger_(logger) {}

protected:
    Tarnwell::Scripts::Utilities::ILogService& logger_;
};

class SkerrinScreenShowServices : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using Inject = Engine::DI::Deps<std::vector<ISkerrinScreenShow*>, Engine::DI::SignalBus&>;
    SkerrinScreenShowServices(std::vector<ISkerrinScreenShow*> screenShows, Engine::DI::SignalBus& signalBus);

    // Subscribes to every screen show.
    void Initialize() override;
    void Dispose() override;

    void OnScreenShow(const Tarnwell::Scripts::UIModule::ScreenShowSignal& signal);

private:
    std::vector<ISkerrinScreenShow*> screenShows_;
    Engine::DI::SignalBus& signalBus_;
    Engine::DI::SubscriptionToken subscription_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
