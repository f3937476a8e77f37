/*
 * Declares the events that BaseTracker turns into back-end calls. The field list of a class
 * decides its parameters: ConvertObjectToDic walks the members of the event's dynamic type, maps
 * each name and stores the value, so a field left out of TAPPEL_FIELDS is not reported. Subclasses
 * list only their own fields and inherit the rest. CustomEvent stands apart, carrying its name and
 * parameters as data.
 */
#pragma once
// The analytics core's event records. Members are public fields listed in
// each field list; they are the events' parameters on the wire.
#include <optional>
#include <string>

#include "engine/Reflection/FieldList.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticValue.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Core::AnalyticServices::CommonEvents {

using Data::IEvent;

// Goes out as game_launched with the keys install_id and first_launch, unless a tracker maps these
// names.
class GameLaunched : public IEvent {
public:
    std::string InstallId;
    // The initialiser matters: without it a default-constructed event would report an
    // indeterminate value. The same holds for the other bool and double fields below.
    bool FirstLaunch = false;
    TAPPEL_FIELDS(GameLaunched, TAPPEL_FIELD(InstallId), TAPPEL_FIELD(FirstLaunch))
};

// Adds no field, so it reports its parent's parameters under session_started. Being a class of its
// own, it is still sent when a tracker ignores only GameLaunched.
class SessionStarted : public GameLaunched {
public:
    TAPPEL_FIELDS(SessionStarted)
};

// Without a field list there are no parameters; the tracker then gets an empty dictionary in
// OnEvent, not a null one.
class FocusIn : public IEvent {};
class FocusOut : public IEvent {};
class Heartbeat : public IEvent {};

// An absent location still takes its key. With next "home" and no previous one, the parameters are
// location_next "home" and location_prev with the value none, which is null in JSON.
class LocationChange : public IEvent {
public:
    LocationChange() = default;
    LocationChange(std::optional<std::string> next, std::optional<std::string> prev)
        : LocationNext(std::move(next)), LocationPrev(std::move(prev)) {}

    std::optional<std::string> LocationNext;
    std::optional<std::string> LocationPrev;
    TAPPEL_FIELDS(LocationChange, TAPPEL_FIELD(LocationNext), TAPPEL_FIELD(LocationPrev))
};

// An event with a free name and its own parameters, sent as they are (none:
// the event goes out without parameters).
class CustomEvent : public IEvent {
public:
    CustomEvent() = default;
    // Explicit, so that a plain string does not turn into an event by accident. Leaving out
    // eventProperties differs from passing an empty dictionary: the first reaches OnEvent as null,
    // the second as an empty dictionary.
    explicit CustomEvent(std::string eventName, std::optional<Data::AnalyticDictionary> eventProperties = {})
        : EventName(std::move(eventName)), EventProperties(std::move(eventProperties)) {}

    // Sent unchanged, without snake case or CustomEventKeys. An event whose name is empty, as
    // after default construction, is not sent.
    std::string EventName;
    std::optional<Data::AnalyticDictionary> EventProperties;
};

class AdsRevenueEvent : public IEvent {
public:
    std::string AdsRevenueSourceId;
    std::string AdNetwork;
    std::string AdUnit;
    std::string AdFormat;
    std::string Placement;
    // Reported as currency, while IapTransactionDidSucceed reports its CurrencyCode as
    // currency_code; the keys follow the field names, so renaming a field changes the key.
    std::string Currency;
    double Revenue = 0;
    TAPPEL_FIELDS(AdsRevenueEvent, TAPPEL_FIELD(AdsRevenueSourceId), TAPPEL_FIELD(AdNetwork), TAPPEL_FIELD(AdUnit),
                  TAPPEL_FIELD(AdFormat), TAPPEL_FIELD(Placement), TAPPEL_FIELD(Currency), TAPPEL_FIELD(Revenue))
};

// The parent of the purchase events. A subclass must not declare a field whose key equals one of
// these three, because a second member under one key is an error that loses the event.
class IapEvent : public IEvent {
public:
    std::string PriceSku;
    std::string OfferSku;
    std::string TransactionId;
    TAPPEL_FIELDS(IapEvent, TAPPEL_FIELD(PriceSku), TAPPEL_FIELD(OfferSku), TAPPEL_FIELD(TransactionId))
};

class IapTransactionWillStart : public IapEvent {
public:
    TAPPEL_FIELDS(IapTransactionWillStart)
};
class IapWillValidate : public IapEvent {
public:
    TAPPEL_FIELDS(IapWillValidate)
};
class IapDidConsume : public IapEvent {
public:
    TAPPEL_FIELDS(IapDidConsume)
};
class IapDidRestore : public IapEvent {
public:
    TAPPEL_FIELDS(IapDidRestore)
};
// The failure text is one more parameter, error_message, ahead of the three inherited from
// IapEvent.
class IapTransactionDidFail : public IapEvent {
public:
    std::string ErrorMessage;
    TAPPEL_FIELDS(IapTransactionDidFail, TAPPEL_FIELD(ErrorMessage))
};
class IapFailedRestore : public IapEvent {
public:
    std::string ErrorMessage;
    TAPPEL_FIELDS(IapFailedRestore, TAPPEL_FIELD(ErrorMessage))
};
class IapTransactionDidSucceed : public IapEvent {
public:
    // May hold the store's JSON wrapper. Handle replaces it by the inner payload only when the
    // tracker has a delegate for this class; on the ordinary path it is reported as it stands.
    std::string Receipt;
    std::string CurrencyCode;
    double Price = 0;
    bool Featured = false;
    bool IsTest = false;
    TAPPEL_FIELDS(IapTransactionDidSucceed, TAPPEL_FIELD(Receipt), TAPPEL_FIELD(CurrencyCode), TAPPEL_FIELD(Price),
                  TAPPEL_FIELD(Featured), TAPPEL_FIELD(IsTest))
};
class IapDidValidate : public IapEvent {
public:
    bool IsTest = false;
    TAPPEL_FIELDS(IapDidValidate, TAPPEL_FIELD(IsTest))
};
// Own fields come before inherited ones, so the parameters are is_test, error_message, price_sku,
// offer_sku, transaction_id in that order.
class IapFailedValidate : public IapEvent {
public:
    bool IsTest = false;
    std::string ErrorMessage;
    TAPPEL_FIELDS(IapFailedValidate, TAPPEL_FIELD(IsTest), TAPPEL_FIELD(ErrorMessage))
};

class ServiceStatus : public IEvent {
public:
    std::string ServiceName;
    TAPPEL_FIELDS(ServiceStatus, TAPPEL_FIELD(ServiceName))
};
class ServiceWillInit : public ServiceStatus {
public:
    TAPPEL_FIELDS(ServiceWillInit)
};
class ServiceDidInit : public ServiceStatus {
public:
    TAPPEL_FIELDS(ServiceDidInit)
};
class ServiceFailedInit : public ServiceStatus {
public:
    // The key is error here, not the error_message of the purchase failures.
    std::string Error;
    TAPPEL_FIELDS(ServiceFailedInit, TAPPEL_FIELD(Error))
};

class IapRestorationProcessWillStart : public IEvent {};
class IapRestorationProcessDidSucceed : public IEvent {};
class IapRestorationProcessDidFail : public IEvent {};
class BannerShown : public IEvent {};
class CreditUpdated : public IEvent {};
class GamePlaySessionStarted : public IEvent {};
class GameQuited : public IEvent {};
class GameStarted : public IEvent {};
class ItemReceived : public IEvent {};
class LevelUp : public IEvent {};
class LoginCompleted : public IEvent {};
class LogoutCompleted : public IEvent {};
class PopupShown : public IEvent {};

// The attribution service's published texts; nothing reads them here.
struct AdRevenueConstants {
    // Static constexpr members are implicitly inline, so this header can be included in many
    // source files without a separate definition.
    static constexpr const char* AdjustUrlStrategyChina = "china";
    static constexpr const char* AdjustUrlStrategyIndia = "india";
    static constexpr const char* AdjustUrlStrategyCn = "cn";
    static constexpr const char* AdjustDataResidencyEU = "data-residency-eu";
    static constexpr const char* AdjustDataResidencyTR = "data-residency-tr";
    static constexpr const char* AdjustDataResidencyUS = "data-residency-us";
    static constexpr const char* ARSourceAppLovinMAX = "applovin_max_sdk";
    static constexpr const char* ARSourceMopub = "mopub";
    static constexpr const char* ARSourceAdMob = "admob_sdk";
    static constexpr const char* ARSourceIronSource = "ironsource_sdk";
    static constexpr const char* ARSourceAdmost = "admost_sdk";
    static constexpr const char* ARSourceHeliumChartboost = "helium_chartboost_sdk";
    static constexpr const char* ARSourcePublisher = "publisher_sdk";
    static constexpr const char* ARSourceUnity = "unity_sdk";
};

}  // namespace Core::AnalyticServices::CommonEvents
