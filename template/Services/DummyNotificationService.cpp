/*
 * Writes each request as one log entry without looking the id up, so an unknown id is logged like
 * a known one.
 */
#include "template/Services/DummyNotificationService.hpp"

#include <fmt/format.h>

namespace Velmora::Skerrin::Skerrin::Services {

void DummyNotificationService::SetupCustomNotification(const std::string& notificationId,
                                                       std::optional<Engine::TimeSpan> delayTime) {
    // A delay of zero is still printed.
    logService_.Log(fmt::format("Notify: Id - {0}, delay - {1}", notificationId,
                                delayTime ? delayTime->ToString() : std::string()),
                    Tarnwell::Scripts::Utilities::LogLevel::LOG);
}

}  // namespace Velmora::Skerrin::Skerrin::Services
