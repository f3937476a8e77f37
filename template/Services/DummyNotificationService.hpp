#pragma once
// The notification service of a build without a device side: it only logs
// each request ("Notify: Id - <id>, delay - <delay>", the delay empty when the
// row's own applies).
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Services/INotificationService.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class DummyNotificationService : public INotificationService {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&>;
    explicit DummyNotificationService(Tarnwell::Scripts::Utilities::ILogService& logService)
        : logService_(logService) {}

    void SetupCustomNotification(const std::string& notificationId,
                                 std::optional<Engine::TimeSpan> delayTime = std::nullopt) override;

private:
    Tarnwell::Scripts::Utilities::ILogService& logService_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
