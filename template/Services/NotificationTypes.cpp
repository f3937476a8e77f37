/*
 * Describes the notification interface and its implementing classes to the reflection module,
 * including which class derives from which.
 */
#include "template/Services/NotificationTypes.hpp"

#include "template/Services/BaseLocalNotificationService.hpp"
#include "template/Services/DummyNotificationService.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

void RegisterNotificationTypes(Engine::Reflection::ModuleBuilder& module) {
    constexpr const char* ns = "Velmora.Skerrin.Skerrin.Services";
    module.Interface<INotificationService>("INotificationService", ns);
    module.Class<DummyNotificationService>("DummyNotificationService", ns).Interfaces<INotificationService>();
    // Marked abstract here because the C++ class does not say so itself: its hooks have empty
    // bodies, so the language would allow an instance.
    module.Class<BaseLocalNotificationService>("BaseLocalNotificationService", ns)
        .Abstract()
        .Interfaces<INotificationService>();
    module.Class<IOSLocalNotificationService>("IOSLocalNotificationService", ns)
        .Base<BaseLocalNotificationService>()
        .Interfaces<INotificationService>();
}

}  // namespace Velmora::Skerrin::Skerrin::Services
