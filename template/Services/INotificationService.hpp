#pragma once
// Asks the device for a local reminder. The id names a row of the
// notification table; the delay, when given, replaces the row's own.
#include <optional>
#include <string>

#include "engine/Text/TimeSpan.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void SetupCustomNotification(const std::string& notificationId,
                                         std::optional<Engine::TimeSpan> delayTime = std::nullopt) = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
