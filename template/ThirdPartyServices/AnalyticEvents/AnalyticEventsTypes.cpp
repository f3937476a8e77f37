#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"

#include "template/ThirdPartyServices/AnalyticEvents/BaseAnalyticEventFactory.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/IAnalyticEventFactory.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/PelvoAnalyticEventFactory.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

void RegisterAnalyticEventsTypes(Engine::Reflection::ModuleBuilder& module) {
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents";
    module.Interface<IAnalyticEventFactory>("IAnalyticEventFactory", Ns);
    RegisterCommonEventsTypes(module);
    RegisterPelvoEventsTypes(module);
    RegisterFendraEventsTypes(module);
    RegisterQuibbEventsTypes(module);
    RegisterOSTRAEventsTypes(module);
    // Never bound itself: publishers bind their subclass.
    module.Class<BaseAnalyticEventFactory>("BaseAnalyticEventFactory", Ns)
        .Interfaces<IAnalyticEventFactory>()
        .Abstract();
    // The one publisher factory the build names (TAPPEL_ANALYTICS_PUBLISHER):
    // discovery binds every concrete factory, and the analytics handler
    // accepts exactly one.
#if defined(TAPPEL_PUBLISHER_PELVO)
    module.Class<PelvoAnalyticEventFactory>("PelvoAnalyticEventFactory", Ns).Base<BaseAnalyticEventFactory>();
#endif
}

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
