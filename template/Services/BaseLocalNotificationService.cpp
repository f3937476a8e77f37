/*
 * Turns notification table rows into device reminders through hooks that a platform subclass fills
 * in. The table-loaded signal starts a pass that waits for the permission hook, then registers,
 * cancels and reschedules; SetupCustomNotification schedules a single row on request, outside that
 * pass. Both routes meet in ScheduleNotification, where the hour window decides whether
 * SendNotification is called. A flag shared with a running pass, together with the signal
 * subscription, ties this work to the lifetime of the service.
 */
#include "template/Services/BaseLocalNotificationService.hpp"

#include <fmt/format.h>

#include <exception>
#include <vector>

#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "core/Scripts/Utilities/Extension/ListExtension.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

namespace {

using Blueprints::SkerrinNotificationDataRecord;
using Blueprints::SkerrinNotificationRecord;
using Tarnwell::Scripts::Utilities::LogLevel;

std::string ProductName() { return Engine::Sdk::Device::Facts().ProductName; }

}  // namespace

BaseLocalNotificationService::BaseLocalNotificationService(
    std::shared_ptr<Engine::DI::SignalBus> signalBus,
    std::shared_ptr<Blueprints::SkerrinNotificationBlueprint> notificationBlueprint,
    std::shared_ptr<Blueprints::SkerrinNotificationDataBlueprint> notificationDataBlueprint,
    Tarnwell::Scripts::Utilities::ILogService& logger, Core::AnalyticServices::IAnalyticServices& analyticServices)
    : ChannelName(ProductName()),
      ChannelDescription(ProductName()),
      signalBus(std::move(signalBus)),
      notificationBlueprint(std::move(notificationBlueprint)),
      notificationDataBlueprint(std::move(notificationDataBlueprint)),
      Logger(logger),
      AnalyticServices(analyticServices) {
    // The member is named through this-> because the constructor parameter of the same name was
    // moved from in the initialiser list. Each load signal starts a new pass, so a reload of the
    // tables schedules anew.
    loadedToken_ = this->signalBus->Subscribe<::Blueprints::LoadBlueprintDataSucceedSignal>(
        [this](const ::Blueprints::LoadBlueprintDataSucceedSignal&) { InitialPass().Forget(); });
}

// Clearing the flag ends a pass that is already waiting, while unsubscribing keeps a new one from
// starting; neither covers the other's case.
BaseLocalNotificationService::~BaseLocalNotificationService() {
    *alive_ = false;
    // A table load after this service is gone must not reach it.
    signalBus->TryUnsubscribe(loadedToken_);
}

Engine::Async::Task<> BaseLocalNotificationService::InitialPass() {
    // The coroutine keeps its own reference to the flag, since alive_ itself is gone once the
    // service is destroyed during the wait. The test after the wait must stay ahead of any use of
    // a member.
    const std::shared_ptr<bool> alive = alive_;
    co_await CheckPermission();
    if (!*alive) co_return;
    RegisterNotification();
    CheckOpenedByNotification().Forget();
    SetUpNotification();
}

void BaseLocalNotificationService::SetupCustomNotification(const std::string& notificationId,
                                                           std::optional<Engine::TimeSpan> delayTime) {
    const auto* row = notificationBlueprint->Find(notificationId);
    if (!row || !*row) return;
    try {
        // A delay of zero still counts as given. DelayOf is then not called, so a TimeToShow that
        // is too short matters only when the row's own delay is needed.
        ScheduleNotification(**row, delayTime ? *delayTime : DelayOf(**row));
    } catch (const std::exception& error) {
        Logger.Error(fmt::format("Notification {0} is not scheduled: {1}", notificationId, error.what()));
    }
}

void BaseLocalNotificationService::TrackEventClick(const NotificationContent& content) {
    Core::AnalyticServices::Data::AnalyticDictionary properties;
    properties.Add(content.Title, content.Body);
    AnalyticServices.Track(std::make_shared<Core::AnalyticServices::CommonEvents::CustomEvent>(
        std::string(OpenedEventName), std::move(properties)));
    Logger.Log("zevlog: Notification Opened: " + content.Title + " - " + content.Body, LogLevel::LOG);
}

void BaseLocalNotificationService::SetUpNotification() {
    // Cancelling comes before the loop: done later it would drop the new reminders, and left out
    // it would let a second table load add to the first one's.
    CancelNotification();
    for (const auto& [id, row] : *notificationBlueprint) {
        if (!row || !row->RandomAble) continue;
        // One unusable row is reported and skipped; it does not cost the
        // player the reminders of the rows after it.
        try {
            // Both calls can throw, and both run before anything is sent, so a row that fails here
            // leaves no half-made reminder.
            const Engine::TimeSpan delay = DelayOf(*row);
            const NotificationContent content = PrepareRemind(*row);
            ScheduleNotification(*row, delay, content);
        } catch (const std::exception& error) {
            Logger.Error(fmt::format("Notification {0} is not scheduled: {1}", id, error.what()));
        }
    }
}

void BaseLocalNotificationService::ScheduleNotification(const SkerrinNotificationRecord& notificationData,
                                                        Engine::TimeSpan delayTime,
                                                        const std::optional<NotificationContent>& notificationContent) {
    if (notificationData.HourRangeShow.size() < 2)
        throw ::Blueprints::InvalidDataException(fmt::format(
            "Notification {0} has an HourRangeShow of {1} values; two are needed", notificationData.Id,
            notificationData.HourRangeShow.size()));
    const Engine::DateTime fireTime = Engine::DateTime::Now() + delayTime;
    // Written before the window test, so an entry here does not mean the reminder was sent. It
    // shows the row's own Title and Body, which may be text ids and not the final wording.
    Logger.Log(fmt::format("zevlog: Notification Schedule: {0} - {1} - {2}", notificationData.Title,
                           notificationData.Body, fireTime.ToString()),
               LogLevel::LOG);
    const int hour = fireTime.Hour();
    // Only the hour counts, not the minutes: with a range of 8 and 22, a fire time of 8:59 is
    // dropped, 9:00 to 21:59 passes and 22:00 is dropped. The second value must exceed the first
    // by at least two for an hour to pass.
    if (!(notificationData.HourRangeShow[0] < hour && hour < notificationData.HourRangeShow[1])) return;
    if (notificationContent)
        SendNotification(notificationContent->Title, notificationContent->Body, fireTime, delayTime);
    else
        SendNotification(notificationData.Title, notificationData.Body, fireTime, delayTime);
}

NotificationContent BaseLocalNotificationService::PrepareRemind(const SkerrinNotificationRecord& record) {
    std::vector<std::shared_ptr<SkerrinNotificationDataRecord>> candidates;
    for (const auto& [id, text] : *notificationDataBlueprint)
        if (text && text->RandomAble) candidates.push_back(text);
    std::shared_ptr<SkerrinNotificationDataRecord> picked;
    if (!candidates.empty()) {
        // Drawn once per call and kept in picked, so a title and a body that both say "Random"
        // come from the same text row and belong together.
        picked = Tarnwell::Scripts::Utilities::Extension::ListExtension::PickRandom(candidates);
    } else {
        Logger.Warning("There is no item can random in SkerrinNotificationDataBlueprint, ignore random");
    }
    const std::string product = ProductName();
    const auto textOf = [&](const std::string& id, bool title) -> std::string {
        if (id == RandomText) {
            // With no candidate a "Random" text becomes empty, and the reminder is still
            // scheduled.
            if (!picked) return {};
            return title ? picked->GetTitle(product) : picked->GetBody(product);
        }
        const auto& row = notificationDataBlueprint->GetDataById(id);
        return title ? row->GetTitle(product) : row->GetBody(product);
    };
    std::string title = textOf(record.Title, true);
    std::string body = textOf(record.Body, false);
    return NotificationContent(std::move(title), std::move(body));
}

Engine::TimeSpan BaseLocalNotificationService::DelayOf(const SkerrinNotificationRecord& record) {
    if (record.TimeToShow.size() < 3)
        throw ::Blueprints::InvalidDataException(
            fmt::format("Notification {0} has a TimeToShow of {1} values; hours, minutes and seconds are needed",
                        record.Id, record.TimeToShow.size()));
    // The parts are added up, so 1, 30, 0 gives 90 minutes, and so does 0, 90, 0. Values after the
    // third are ignored.
    return Engine::TimeSpan::FromHours(record.TimeToShow[0]) + Engine::TimeSpan::FromMinutes(record.TimeToShow[1]) +
           Engine::TimeSpan::FromSeconds(record.TimeToShow[2]);
}

}  // namespace Velmora::Skerrin::Skerrin::Services
