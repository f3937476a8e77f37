#pragma once
// The local-notification scheduler. Once the tables are read it cancels what
// was scheduled before and schedules one reminder per random-able row of the
// notification table, its texts drawn from the notification text table with
// the product name as "{0}". A reminder whose fire time falls outside the
// row's hour window (both bounds excluded) is not sent.
//
// Every device operation is a hook that does nothing here; a platform
// subclass creates the channel (ChannelId, ChannelName, ChannelDescription,
// SmallIcon, LargeIcon), asks for permission, sends, cancels, and calls
// TrackEventClick when the app was opened from a notification.
//
// A row the scheduler cannot use (a text id missing from the text table, a
// delay of fewer than three values, an hour window of fewer than two) is
// logged as an error and skipped; the other rows are still scheduled.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Text/DateTime.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "template/Blueprints/SkerrinNotificationBlueprint.hpp"
#include "template/Blueprints/SkerrinNotificationDataBlueprint.hpp"
#include "template/Services/INotificationService.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class NotificationContent {
public:
    NotificationContent(std::string title, std::string body) : Title(std::move(title)), Body(std::move(body)) {}

    std::string Title;
    std::string Body;
};

class BaseLocalNotificationService : public INotificationService {
public:
    static constexpr std::string_view OpenedEventName = "LocalNotificationOpened";
    static constexpr std::string_view RandomText = "Random";

    using Inject = Engine::DI::Deps<std::shared_ptr<Engine::DI::SignalBus>,
                                    std::shared_ptr<Blueprints::SkerrinNotificationBlueprint>,
                                    std::shared_ptr<Blueprints::SkerrinNotificationDataBlueprint>,
                                    Tarnwell::Scripts::Utilities::ILogService&,
                                    Core::AnalyticServices::IAnalyticServices&>;
    BaseLocalNotificationService(std::shared_ptr<Engine::DI::SignalBus> signalBus,
                                 std::shared_ptr<Blueprints::SkerrinNotificationBlueprint> notificationBlueprint,
                                 std::shared_ptr<Blueprints::SkerrinNotificationDataBlueprint> notificationDataBlueprint,
                                 Tarnwell::Scripts::Utilities::ILogService& logger,
                                 Core::AnalyticServices::IAnalyticServices& analyticServices);
    ~BaseLocalNotificationService() override;
    BaseLocalNotificationService(const BaseLocalNotificationService&) = delete;
    BaseLocalNotificationService& operator=(const BaseLocalNotificationService&) = delete;

    // Schedules the row with that id (an unknown id does nothing) after the
    // given delay, else after the row's own, with the row's texts as they stand.
    void SetupCustomNotification(const std::string& notificationId,
                                 std::optional<Engine::TimeSpan> delayTime = std::nullopt) override;

protected:
    static constexpr std::string_view ChannelId = "default_channel_id";
    static constexpr std::string_view SmallIcon = "icon_0";
    static constexpr std::string_view LargeIcon = "icon_1";
    // The application's product name.
    const std::string ChannelName;
    const std::string ChannelDescription;

    virtual void RegisterNotification() {}
    // Started and not waited for.
    virtual Engine::Async::Task<> CheckOpenedByNotification() { return Engine::Async::CompletedTask(); }
    virtual Engine::Async::Task<> CheckPermission() { return Engine::Async::CompletedTask(); }
    virtual void CancelNotification() {}
    virtual void SendNotification(const std::string& title, const std::string& body, Engine::DateTime fireTime,
                                  Engine::TimeSpan delayTime) {
        (void)title, (void)body, (void)fireTime, (void)delayTime;
    }

    // Tracks "LocalNotificationOpened" with the one property title -> body.
    void TrackEventClick(const NotificationContent& content);

    void SetUpNotification();
    void ScheduleNotification(const Blueprints::SkerrinNotificationRecord& notificationData, Engine::TimeSpan delayTime,
                              const std::optional<NotificationContent>& notificationContent = std::nullopt);
    // The row's texts: a text-table id, or "Random" for a random-able text row
    // (the same one for title and body). A missing id is InvalidDataException.
    NotificationContent PrepareRemind(const Blueprints::SkerrinNotificationRecord& record);

    // TimeToShow as hours, minutes and seconds; fewer than three values is
    // InvalidDataException.
    static Engine::TimeSpan DelayOf(const Blueprints::SkerrinNotificationRecord& record);

    std::shared_ptr<Engine::DI::SignalBus> signalBus;
    std::shared_ptr<Blueprints::SkerrinNotificationBlueprint> notificationBlueprint;
    std::shared_ptr<Blueprints::SkerrinNotificationDataBlueprint> notificationDataBlueprint;
    Tarnwell::Scripts::Utilities::ILogService& Logger;
    Core::AnalyticServices::IAnalyticServices& AnalyticServices;

private:
    Engine::Async::Task<> InitialPass();

    Engine::DI::SubscriptionToken loadedToken_;
    // Cleared on destruction, so an initial pass still waiting for its
    // permission stops instead of reaching a service that is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The iOS side; this build has no device side, so it adds nothing.
class IOSLocalNotificationService : public BaseLocalNotificationService {
public:
    using BaseLocalNotificationService::BaseLocalNotificationService;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
